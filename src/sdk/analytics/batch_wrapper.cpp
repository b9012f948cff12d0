/*
 * Packs many wrapped messages into one request and sorts the result into sent, dropped or retry
 * for the caller. The constructor fixes the address and the body, so each Send of the same batch
 * posts the same bytes. Send blocks until the request ends, and a reply goes through
 * ValidateResponse only to be logged.
 */
#include "sdk/analytics/batch_wrapper.h"

#include "sdk/analytics/batch_process_response.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/net/http_request.h"
#include "sdk/core/net/http_status_name.h"

namespace kovrin {

namespace {
// 60'000 milliseconds, so one send may hold its thread for up to a minute.
constexpr std::chrono::milliseconds kBatchTimeout{60'000};
}

BatchWrapper::BatchWrapper(KAnalytics& analytics, const std::vector<std::shared_ptr<const DataWrapper>>& wrappers)
    : url_(Endpoint(analytics, kPath)), size_(wrappers.size()) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  for (const auto& wrapper : wrappers) texts.push_back(wrapper->Text());
  // Each wrapper's text becomes a JSON string, so two messages give ["{...}","{...}"]. Invalid
  // UTF-8 is replaced, because the default handler would throw and lose the whole batch.
  data = texts.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

SendOutcome BatchWrapper::Send(KAnalytics& analytics) const {
  if (url_.empty()) return SendOutcome::Retry;  // the event service is off: keep everything
  KovrinCore& core = analytics.core();
  HttpRequest request(core.scheduler(), core.transport(), url_, data, "application/json; charset=utf-8", kBatchTimeout);
  const std::optional<std::string> reply = request.InvokeAndGet();
  if (reply) {
    if (!reply->empty()) ValidateResponse(WithoutControls(*reply));
    return SendOutcome::Sent;
  }
  const int status = request.Status();
  // For example, 400 or 413 drops the batch, while 408 and 429 fall through to Retry with the 5xx
  // codes.
  if (status >= 400 && status < 500 && status != 408 && status != 429) {
    AnalyticLogger().Error("a batch of " + std::to_string(size_) + " logs was refused by the event service (" +
                           std::to_string(status) + " " + KLogger::Describe(request.Exception()) + "); it was dropped");
    return SendOutcome::Dropped;
  }
  return SendOutcome::Retry;
}

// Send returns Sent whatever is listed here, so a refusal of single messages does not bring the
// batch back. A reply that Parse cannot read is passed over in silence.
void BatchWrapper::ValidateResponse(const std::string& response) const {
  std::optional<BatchProcessResponse> account = BatchProcessResponse::Parse(response);
  if (!account) return;
  for (const MessageProcessErrorInfo& error : account->errors)
    AnalyticLogger().Error(error.data + " has been sent failed with the response of: " + error.exception);
}

}  // namespace kovrin
