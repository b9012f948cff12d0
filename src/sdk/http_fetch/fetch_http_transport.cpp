#include "sdk/http_fetch/fetch_http_transport.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <condition_variable>
#include <mutex>
#include <string>

namespace kovrin {

namespace {

// One request between the worker that waits and the page's thread that answers it.
struct FetchCall {
  std::mutex mutex;
  std::condition_variable answered;
  bool done = false;
  HttpReply reply;
};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

extern "C" {
// fetch_http_transport.js, run on the page's thread.
void rp_fetch_start(FetchCall* call, const char* url, const char* body, int bodyLength, const char* contentType,
                    int timeoutMs, const std::atomic<bool>* closed);
void rp_fetch_abort_all();

// Called by fetch_http_transport.js on the page's thread with the reply (status > 0) or
// with the reason none came.
EMSCRIPTEN_KEEPALIVE void rp_fetch_answer(FetchCall* call, int status, const char* body, int bodyLength,
                                          const char* error) {
  std::lock_guard<std::mutex> lock(call->mutex);
  call->reply.status = status;
  call->reply.body.assign(body, size_t(bodyLength));
  call->reply.error = error;
  call->done = true;
  call->answered.notify_all();
}
}

FetchHttpTransport::~FetchHttpTransport() = default;

HttpReply FetchHttpTransport::Post(const HttpPost& request) {
  HttpReply reply;
  if (closed_) {
    reply.error = "the connection to " + request.url + " was closed";
    return reply;
  }
  if (!StartsWith(request.url, "https://") && !StartsWith(request.url, "http://")) {
    reply.error = request.url + ": only http and https are spoken";
    return reply;
  }
  if (emscripten_is_main_browser_thread()) {
    reply.error = "a request to " + request.url + " cannot wait on the page's own thread";
    return reply;
  }
  FetchCall call;
  rp_fetch_start(&call, request.url.c_str(), request.body.data(), int(request.body.size()),
                 request.contentType.c_str(), int(request.timeout.count()), &closed_);
  // The page always answers: with the reply, or at the time-out, or when Close aborts it.
  std::unique_lock<std::mutex> lock(call.mutex);
  call.answered.wait(lock, [&call] { return call.done; });
  if (!call.reply.Replied()) call.reply.body.clear();
  return call.reply;
}

void FetchHttpTransport::Close() {
  closed_ = true;
  rp_fetch_abort_all();
}

}  // namespace kovrin
