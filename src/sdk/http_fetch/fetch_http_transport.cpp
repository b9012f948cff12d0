#include "sdk/http_fetch/fetch_http_transport.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kovrin {

namespace {

// One request between the worker that waits and the page's thread that answers it.
struct FetchCall {
  const FetchHttpTransport* owner = nullptr;
  std::condition_variable answered;
  bool done = false;
  HttpReply reply;
};

// The requests waiting for an answer, by number. The page answers by number, so an answer
// that comes after its caller gave up (closed, or timed out while the page's thread was
// busy) finds nothing and is dropped.
struct Calls {
  std::mutex mutex;
  std::map<int, std::shared_ptr<FetchCall>> waiting;
  int next = 1;
};

Calls& TheCalls() {
  static Calls calls;
  return calls;
}

// Past the request's own time-out the page has had its chance: a page whose thread is
// blocked cannot answer, and the worker must not wait for ever.
constexpr std::chrono::milliseconds kAnswerGrace{2000};

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

void Answer(FetchCall& call, HttpReply reply) {
  call.reply = std::move(reply);
  call.done = true;
  call.answered.notify_all();
}

}  // namespace

extern "C" {
// fetch_http_transport.js, run on the page's thread.
void rp_fetch_start(int id, const char* url, const char* body, int bodyLength, const char* contentType,
                    int timeoutMs);
void rp_fetch_abort(int id);

// Called by fetch_http_transport.js on the page's thread with the reply (status > 0) or
// with the reason none came.
EMSCRIPTEN_KEEPALIVE void rp_fetch_answer(int id, int status, const char* body, int bodyLength, const char* error) {
  Calls& calls = TheCalls();
  std::lock_guard<std::mutex> lock(calls.mutex);
  auto it = calls.waiting.find(id);
  if (it == calls.waiting.end()) return;
  HttpReply reply;
  reply.status = status;
  reply.error = error;
  if (reply.Replied()) reply.body.assign(body, size_t(bodyLength));
  Answer(*it->second, std::move(reply));
  calls.waiting.erase(it);
}
}

FetchHttpTransport::~FetchHttpTransport() { Close(); }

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
  Calls& calls = TheCalls();
  auto call = std::make_shared<FetchCall>();
  call->owner = this;
  int id = 0;
  {
    std::lock_guard<std::mutex> lock(calls.mutex);
    if (closed_) {  // closed while this request was being made
      reply.error = "the connection to " + request.url + " was closed";
      return reply;
    }
    id = calls.next++;
    calls.waiting.emplace(id, call);
  }
  // Returns once the page has taken its copy of the request.
  rp_fetch_start(id, request.url.c_str(), request.body.data(), int(request.body.size()), request.contentType.c_str(),
                 int(request.timeout.count()));
  std::unique_lock<std::mutex> lock(calls.mutex);
  if (!call->answered.wait_for(lock, request.timeout + kAnswerGrace, [&call] { return call->done; })) {
    calls.waiting.erase(id);
    reply.error = "no answer from the page for the request to " + request.url;
    return reply;
  }
  return call->reply;
}

void FetchHttpTransport::Close() {
  // The waiting callers are answered here, not by the page: its thread may be the one that
  // is closing and cannot run the aborted requests' callbacks before it returns.
  Calls& calls = TheCalls();
  std::vector<int> aborted;
  {
    std::lock_guard<std::mutex> lock(calls.mutex);
    closed_ = true;
    for (auto it = calls.waiting.begin(); it != calls.waiting.end();) {
      if (it->second->owner != this) {
        ++it;
        continue;
      }
      HttpReply closed;
      closed.error = "the connection was closed";
      Answer(*it->second, std::move(closed));
      aborted.push_back(it->first);
      it = calls.waiting.erase(it);
    }
  }
  for (int id : aborted) rp_fetch_abort(id);
}

}  // namespace kovrin
