/*
 * Answers IsOnline from an atomic flag that a background thread refreshes by trying a TCP
 * connection. The constructor parses the address into endpoint_, which does not change afterwards,
 * so the thread reads it without a lock. IsOnline starts a probe when none is running and returns
 * the flag as it stands, so a probe's result normally shows in a later call. probing_ marks the
 * probe in flight.
 */
#include "platform/connectivity/desktop_connectivity.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/log.h"

namespace rp {

namespace {

// Connects one socket to `address` within `timeout`; true when it connected.
bool ConnectWithin(const addrinfo& address, std::chrono::milliseconds timeout) {
  const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC, address.ai_protocol);
  if (fd < 0) return false;
  bool connected = false;
  const int flags = ::fcntl(fd, F_GETFL, 0);
  // Without blocking, connect returns at once with EINPROGRESS and poll sets the time limit, not
  // the system's own, often much longer, one.
  if (flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0) {
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
      connected = true;
    } else if (errno == EINPROGRESS) {
      pollfd waiting{fd, POLLOUT, 0};
      if (::poll(&waiting, 1, int(timeout.count())) == 1) {
        // A failed attempt also makes the socket ready, so poll alone proves nothing. SO_ERROR
        // holds the outcome, 0 for a connection.
        int error = 0;
        socklen_t size = sizeof(error);
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
      }
    }
  }
  ::close(fd);
  return connected;
}

}  // namespace

bool DesktopConnectivity::ParseEndpoint(const std::string& url, Endpoint& out) {
  std::string rest;
  std::string port;
  if (url.starts_with("https://")) {
    rest = url.substr(8);
    port = "443";
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
    port = "80";
  } else {
    return false;
  }
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  std::string host;
  if (rest.starts_with("[")) {
    const size_t close = rest.find(']');
    if (close == std::string::npos) return false;
    host = rest.substr(1, close - 1);
    rest = rest.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(":")) return false;
  } else {
    const size_t colon = rest.find(':');
    host = rest.substr(0, colon);
    rest = colon == std::string::npos ? "" : rest.substr(colon);
  }
  if (rest.starts_with(":")) {
    port = rest.substr(1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  if (host.empty()) return false;
  out = Endpoint{host, port};
  return true;
}

DesktopConnectivity::DesktopConnectivity(std::string serviceUrl) {
  if (serviceUrl.empty()) return;
  hasService_ = ParseEndpoint(serviceUrl, endpoint_);
  if (!hasService_)
    Log().warn("network check: \"{}\" is not an http(s) address; the game counts itself online", serviceUrl);
}

DesktopConnectivity::~DesktopConnectivity() {
  std::lock_guard<std::mutex> lock(probeLock_);
  // The thread uses this object's members, and destroying a std::thread that is still joinable
  // would end the program.
  if (probe_.joinable()) probe_.join();
}

bool DesktopConnectivity::IsOnline() {
  if (!hasService_) return true;
  // exchange returns the old value, so of several callers at once only one starts a probe.
  if (!probing_.exchange(true)) {
    std::lock_guard<std::mutex> lock(probeLock_);
    if (probe_.joinable()) probe_.join();  // the last attempt is over: it cleared probing_
    probe_ = std::thread([this] {
      // The outcome is stored before probing_ is cleared, so a caller that finds the probe over
      // also sees its result.
      online_ = TryConnect(endpoint_);
      probing_ = false;
    });
  }
  return online_;
}

bool DesktopConnectivity::TryConnect(const Endpoint& endpoint) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(endpoint.host.c_str(), endpoint.port.c_str(), &hints, &found) != 0 || !found) return false;
  bool connected = false;
  for (const addrinfo* a = found; a && !connected; a = a->ai_next) connected = ConnectWithin(*a, kConnectTimeout);
  ::freeaddrinfo(found);
  return connected;
}

}  // namespace rp
