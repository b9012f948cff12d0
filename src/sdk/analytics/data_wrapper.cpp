/*
 * Makes the immutable envelope around one message, either from a live log (Of) or from saved JSON
 * (FromJson). Both fill the fields first and call Seal last, because Seal renders them into the
 * text that single sends and batches use. ToJson and FromJson must agree on member names, or saved
 * messages would not load again.
 */
#include "sdk/analytics/data_wrapper.h"

#include "sdk/analytics/base_kovrin_log.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/core/data/json_util.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

std::shared_ptr<const DataWrapper> DataWrapper::Of(KAnalytics& analytics, const BaseKovrinLog& message) {
  auto wrapper = std::make_shared<DataWrapper>();
  // The message is stored as text inside the envelope's JSON, not as a nested object. Invalid
  // UTF-8 is replaced, since dump would otherwise throw.
  wrapper->data = message.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  wrapper->clientSendTime = message.CreatedTime();
  wrapper->event = message.Event();
  wrapper->packageName = analytics.core().device().PackageName();
  wrapper->platform = analytics.core().device().Platform();
  const std::string endpoint = Endpoint(analytics, kPath);
  // Without an endpoint the bare path "/event-log-v2" is kept, so the URL member is not empty.
  wrapper->url = endpoint.empty() ? kPath : endpoint;
  wrapper->Seal();
  return wrapper;
}

std::shared_ptr<const DataWrapper> DataWrapper::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return nullptr;
  // Returns a pointer into `json`, or null when the member is absent or not a string; it is good
  // only while `json` lives.
  auto text = [&](const char* name) -> const nlohmann::json* {
    auto it = json.find(name);
    return it != json.end() && it->is_string() ? &*it : nullptr;
  };
  const nlohmann::json* data = text("data");
  const nlohmann::json* event = text("event");
  auto sendTime = json.find("clientSendTime");
  // The data, the event and an integer time are required; the package, platform and URL may be
  // missing and then stay empty.
  if (!data || !event || sendTime == json.end() || !sendTime->is_number_integer()) return nullptr;
  auto wrapper = std::make_shared<DataWrapper>();
  wrapper->data = data->get<std::string>();
  wrapper->event = event->get<std::string>();
  wrapper->clientSendTime = sendTime->get<int64_t>();
  if (const nlohmann::json* package = text("packageName")) wrapper->packageName = package->get<std::string>();
  if (const nlohmann::json* platform = text("platform")) wrapper->platform = platform->get<std::string>();
  if (const nlohmann::json* url = text("URL")) wrapper->url = url->get<std::string>();
  wrapper->Seal();
  return wrapper;
}

nlohmann::ordered_json DataWrapper::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["data"] = data;
  out["clientSendTime"] = clientSendTime;
  out["event"] = event;
  out["packageName"] = packageName;
  out["platform"] = platform;
  out["URL"] = url;
  return out;
}

void DataWrapper::ValidateResponse(const std::string& response) const {
  // The reply must match exactly, so even an added space is logged as a failure; the result is
  // only a log line.
  if (response != kSuccessText) AnalyticLogger().Error(event + " has been sent failed with the response of: " + response);
}

}  // namespace kovrin
