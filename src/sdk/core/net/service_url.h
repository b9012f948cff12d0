#pragma once
// ServiceUrl: a base address of one of the SDK's servers, as the settings give it. Empty
// means the service is off: nothing is sent to it. Otherwise it must be an https:// address,
// or an http:// one whose host is a loopback address (127.0.0.0/8, localhost, [::1]) so that
// tests can run a plain server on this machine; anything else is refused, so no log ever
// leaves the device unencrypted. A trailing "/" is dropped, so paths append cleanly.
#include <optional>
#include <string>

namespace kovrin {

class ServiceUrl {
 public:
  // The address ready to have a path appended; nothing (with `error` set) when refused.
  // An empty text gives an empty address.
  static std::optional<std::string> Check(const std::string& url, std::string& error);
  // Whether the host part of an address is a loopback host.
  static bool IsLoopbackHost(const std::string& host);
};

}  // namespace kovrin
