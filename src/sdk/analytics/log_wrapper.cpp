/*
 * Posts a single wrapper to the event service and reports whether it is done with or worth another
 * try. The subclass supplies address, body and reply check.
 */
#include "sdk/analytics/log_wrapper.h"

#include "sdk/analytics/analytic_configs.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/net/http_request.h"

namespace kovrin {

namespace {
constexpr std::chrono::milliseconds kSingleTimeout{60'000};
}

std::string LogWrapper::Endpoint(KAnalytics& analytics, const char* path) {
  const std::string& base = analytics.core().eventServiceUrl();
  return base.empty() ? std::string() : base + path;
}

std::string LogWrapper::WithoutControls(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Unsigned, so bytes from 0x80 up survive: the UTF-8 pair C3 A9 is kept, while a tab or newline
  // goes.
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7f) out.push_back(char(c));
  }
  return out;
}

SendOutcome LogWrapper::Send(KAnalytics& analytics) const {
  // Checked before the address, so a silenced log is Dropped even when no service is set.
  if (analytics.configs().ShouldNotSendLogToServer()) return SendOutcome::Dropped;
  KovrinCore& core = analytics.core();
  if (core.eventServiceUrl().empty()) return SendOutcome::Retry;
  HttpRequest request(core.scheduler(), core.transport(), URL(), Body(), "application/json", kSingleTimeout);
  const std::optional<std::string> reply = request.InvokeAndGet();
  if (!reply) {
    AnalyticLogger().Warning("a log could not be sent", request.Exception());
    return SendOutcome::Retry;
  }
  // An empty reply counts as sent without a check, and ValidateResponse returns nothing, so its
  // verdict does not change the outcome.
  if (!reply->empty()) ValidateResponse(WithoutControls(*reply));
  return SendOutcome::Sent;
}

}  // namespace kovrin
