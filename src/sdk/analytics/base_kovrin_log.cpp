/*
 * Builds a message's JSON and hands it on: Send calls Wrap, and DataWrapper::Of calls back into
 * ToJson, where the header goes in first because ordered_json keeps insertion order.
 */
#include "sdk/analytics/base_kovrin_log.h"

#include "sdk/analytics/data_wrapper.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/analytics/log_send_service.h"

namespace kovrin {

void BaseKovrinLog::Send() { analytics_.SendService().Enqueue(Wrap()); }

nlohmann::ordered_json BaseKovrinLog::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  WriteHeader(out);
  WriteFields(out);
  return out;
}

std::shared_ptr<const DataWrapper> BaseKovrinLog::Wrap() const { return DataWrapper::Of(analytics_, *this); }

}  // namespace kovrin
