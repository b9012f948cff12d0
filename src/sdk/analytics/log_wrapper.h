#pragma once
// LogWrapper: what goes over the wire to the event service: a body (`data`) and the
// endpoint it is sent to. A single send (this class's Send, used for one message at game
// stop) posts the wrapper's own JSON, unless the remote switch silences single sends, and
// checks the reply with ValidateResponse. Failures are logged; the wrapper is not retried.
#include <string>

namespace kovrin {

class KAnalytics;

// What became of a send: sent (or answered as such), worth another try, or refused for
// good.
enum class SendOutcome { Sent, Retry, Dropped };

class LogWrapper {
 public:
  virtual ~LogWrapper() = default;

  std::string data;

  // The endpoint's address as written into the wrapper.
  virtual std::string URL() const = 0;
  virtual SendOutcome Send(KAnalytics& analytics) const;

 protected:
  // The text posted by a single send.
  virtual std::string Body() const = 0;
  // Judges the reply of a single send (control characters already removed).
  virtual void ValidateResponse(const std::string& response) const = 0;
  // The address of the event service plus `path` ("" when the service is off).
  static std::string Endpoint(KAnalytics& analytics, const char* path);
  // `text` without control characters.
  static std::string WithoutControls(const std::string& text);
};

}  // namespace kovrin
