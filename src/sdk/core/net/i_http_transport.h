#pragma once
// IHttpTransport: how the SDK reaches its servers. One blocking POST with a body, a
// content type and a time-out, answered by a status and the reply text, or by an error
// when no reply came (no network, refused, time-out, closed). The desktop build uses
// libcurl (CurlHttpTransport); other builds bring their own backend. Implementations are
// called from several worker threads at once. Close aborts the requests in flight and
// refuses new ones; the SDK calls it when it shuts down so no thread waits out a time-out.
#include <chrono>
#include <string>

namespace kovrin {

struct HttpPost {
  std::string url;
  std::string body;
  std::string contentType;
  std::chrono::milliseconds timeout{100'000};
};

struct HttpReply {
  int status = 0;      // the HTTP status; 0 when no reply came
  std::string body;    // the reply text
  std::string error;   // why no reply came; empty when one did

  bool Replied() const { return error.empty(); }
  bool Success() const { return Replied() && status >= 200 && status < 300; }
};

class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;
  virtual HttpReply Post(const HttpPost& request) = 0;
  virtual void Close() = 0;
};

}  // namespace kovrin
