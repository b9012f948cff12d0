#pragma once
// HttpRequest: a blocking POST as an action, run on the caller's thread (a worker). A 2xx
// reply is success: Result is the reply text (possibly empty) and the request is done.
// Any other status leaves Result empty, not done, and an Exception whose message is the
// status name followed directly by the reply text ("InternalServerErrorx" for 500 with
// body "x"); Status() keeps the number so callers can tell a refusal from an outage. No
// reply at all (no network, time-out, closed) is an Exception with the transport's reason.
// Failures never leave Invoke.
#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/actions/start_action.h"
#include "sdk/core/net/i_http_transport.h"

namespace kovrin {

class HttpRequest : public StartAction {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{100'000};

  HttpRequest(KActionScheduler& scheduler, IHttpTransport& transport, std::string url, std::string jsonBody,
              std::string contentType = "application/json", std::chrono::milliseconds timeout = kDefaultTimeout);

  std::exception_ptr Exception() const override;
  bool Done() const override;
  void Invoke() override;
  // Runs the request on the calling thread and returns Result.
  std::optional<std::string> InvokeAndGet();

  // The reply text of a success; nothing otherwise.
  std::optional<std::string> Result() const;
  // The status of the reply; 0 when none came.
  int Status() const;

 private:
  IHttpTransport& transport_;
  HttpPost post_;
  mutable std::mutex mutex_;
  std::optional<std::string> result_;
  std::exception_ptr exception_;
  int status_ = 0;
  bool done_ = false;
};

}  // namespace kovrin
