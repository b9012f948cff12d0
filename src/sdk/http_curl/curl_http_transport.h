#pragma once
// CurlHttpTransport: the desktop backend of IHttpTransport, on libcurl. All requests share
// one connection cache (and DNS and TLS session caches), so the 15-second flushes reuse
// their connection. TLS peer and host verification are always on; only http and https are
// spoken and redirects are not followed. Safe to call from several threads at once.
#include <atomic>
#include <memory>

#include "sdk/core/net/i_http_transport.h"

namespace kovrin {

class CurlHttpTransport : public IHttpTransport {
 public:
  CurlHttpTransport();
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  HttpReply Post(const HttpPost& request) override;
  // Requests in flight end within about a second with an error; new ones fail at once.
  void Close() override { closed_ = true; }

 private:
  struct Share;
  std::unique_ptr<Share> share_;
  std::atomic<bool> closed_{false};
};

}  // namespace kovrin
