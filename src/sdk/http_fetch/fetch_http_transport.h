#pragma once
// FetchHttpTransport: the browser backend of IHttpTransport, on the page's fetch(). The
// SDK posts from its worker threads; each request runs on the page's thread, where fetch
// lives, while the worker waits for the reply. The rules are the desktop's: only http and
// https are spoken, redirects are not followed (one is an error), the time-out holds, and
// Close answers every request in flight at once (the page aborts them after) and refuses new
// ones. The page's own thread must never wait, so a Post from there fails at once; a page
// too busy to answer is given up on shortly after the time-out. Safe to call from several
// threads at once.
#include <atomic>

#include "sdk/core/net/i_http_transport.h"

namespace kovrin {

class FetchHttpTransport : public IHttpTransport {
 public:
  FetchHttpTransport() = default;
  ~FetchHttpTransport() override;
  FetchHttpTransport(const FetchHttpTransport&) = delete;
  FetchHttpTransport& operator=(const FetchHttpTransport&) = delete;

  HttpReply Post(const HttpPost& request) override;
  void Close() override;

 private:
  std::atomic<bool> closed_{false};
};

}  // namespace kovrin
