#pragma once
// DesktopConnectivity: a desktop has no phone's network state to ask, so it asks the one
// service the game talks to. Each question starts a connection attempt to the event
// service's host and port on a thread of its own (one at a time, given up after
// kConnectTimeout) and answers with the last attempt's outcome: offline while connections
// fail (no route, refused, timed out, the host unknown), online once one succeeds. Without
// a service address there is nothing to reach and it is always online. Nothing is sent:
// the connection is closed as soon as it is made.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/connectivity/i_connectivity.h"

namespace rp {

class DesktopConnectivity : public IConnectivity {
 public:
  static constexpr std::chrono::milliseconds kConnectTimeout{1500};

  // Where a service address points: the host and port a connection goes to.
  struct Endpoint {
    std::string host;  // without the brackets of an IPv6 literal
    std::string port;  // "443" for https and "80" for http unless the address names one
  };
  // The endpoint of an "http(s)://host[:port][/path]" address; false for anything else.
  static bool ParseEndpoint(const std::string& url, Endpoint& out);

  // `serviceUrl` empty: always online. An address that is not http(s) is logged once and
  // counts as no service.
  explicit DesktopConnectivity(std::string serviceUrl);
  DesktopConnectivity(const DesktopConnectivity&) = delete;
  DesktopConnectivity& operator=(const DesktopConnectivity&) = delete;
  // Waits for an attempt in flight (at most kConnectTimeout).
  ~DesktopConnectivity() override;

  // The last attempt's outcome (online before the first one has answered), and a new
  // attempt started when none is in flight.
  bool IsOnline() override;

 private:
  // One connection attempt to the endpoint; true when it connected.
  static bool TryConnect(const Endpoint& endpoint);

  Endpoint endpoint_;
  bool hasService_ = false;
  std::atomic<bool> online_{true};
  std::atomic<bool> probing_{false};
  std::thread probe_;
  std::mutex probeLock_;  // guards probe_
};

}  // namespace rp
