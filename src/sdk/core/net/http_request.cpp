/*
 * Runs one POST through the transport and sorts the reply into a result or an exception. The
 * constructor prepares the message, Invoke sends it on the calling thread and records the outcome,
 * and the getters read that outcome from any thread under mutex_.
 */
#include "sdk/core/net/http_request.h"

#include "sdk/core/k_sdk_exception.h"
#include "sdk/core/net/http_status_name.h"

namespace kovrin {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

HttpRequest::HttpRequest(KActionScheduler& scheduler, IHttpTransport& transport, std::string url,
                         std::string jsonBody, std::string contentType, std::chrono::milliseconds timeout)
    : StartAction(scheduler), transport_(transport) {
  post_.url = std::move(url);
  // A body of nothing but whitespace counts as none: body and content type then both stay empty.
  if (!Blank(jsonBody)) {
    post_.body = std::move(jsonBody);
    post_.contentType = std::move(contentType);
  }
  post_.timeout = timeout;
}

std::exception_ptr HttpRequest::Exception() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return exception_;
}

bool HttpRequest::Done() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return done_;
}

std::optional<std::string> HttpRequest::Result() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return result_;
}

int HttpRequest::Status() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return status_;
}

void HttpRequest::Invoke() {
  if (cancelled_) return;
  HttpReply reply;
  try {
    // Sent before mutex_ is taken, so the getters do not wait for the network while the post
    // blocks.
    reply = transport_.Post(post_);
  } catch (const std::exception& e) {
    // An exception from the transport becomes an error text, so it takes the same path below as a
    // reply that never came.
    reply.error = e.what();
  }
  // Status and outcome are written under one lock, so a reader that sees done_ also finds the
  // result in place.
  std::lock_guard<std::mutex> guard(mutex_);
  status_ = reply.status;
  if (!reply.Replied()) {
    exception_ = std::make_exception_ptr(KSdkException(reply.error));
  } else if (reply.Success()) {
    result_ = std::move(reply.body);
    done_ = true;
  } else {
    exception_ = std::make_exception_ptr(KSdkException(HttpStatusName(reply.status) + reply.body));
  }
}

std::optional<std::string> HttpRequest::InvokeAndGet() {
  Invoke();
  return Result();
}

}  // namespace kovrin
