// The desktop's network check against real sockets on this machine, the service addresses
// it understands, and the desktop's stored notification permission.
#include "platform/connectivity/desktop_connectivity.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/prefs.h"
#include "platform/notifications/desktop_notification_permission.h"

namespace rp {
namespace {

// A listening socket on a free loopback port; closed (so connections are refused) by Close.
struct LoopbackPort {
  // The port is left at 0 by the zero-initialised address, which asks the system for any free one.
  // getsockname then reads back the chosen port, converted from network byte order for use in the
  // url.
  LoopbackPort() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    socklen_t size = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    port = ntohs(a.sin_port);
    ::listen(fd, 64);  // never accepted: each check's connection waits in the backlog
  }
  ~LoopbackPort() { Close(); }
  // May be called more than once: the descriptor is set to -1 after closing, so the destructor
  // does nothing after an explicit Close and cannot close a descriptor number that has since been
  // reused. The port number is kept.
  void Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/events"; }
  int fd = -1;
  int port = 0;
};

// Asks until the check in flight has answered (each question starts the next attempt).
bool Settled(DesktopConnectivity& check) {
  // The first answer comes before the attempt it starts has finished, so it is overwritten. Five
  // more questions, 60 ms apart, give attempts about 300 ms to finish, and the last answer is
  // returned.
  bool online = check.IsOnline();
  for (int i = 0; i < 5; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    online = check.IsOnline();
  }
  return online;
}

TEST(DesktopConnectivity, OnlineWithoutAServiceAndWhileTheServiceAnswers) {
  DesktopConnectivity none("");
  EXPECT_TRUE(none.IsOnline());
  LoopbackPort service;
  DesktopConnectivity check(service.url());
  EXPECT_TRUE(Settled(check));
}

TEST(DesktopConnectivity, OfflineWhileConnectionsFailAndOnlineAgainOnceOneSucceeds) {
  LoopbackPort service;
  const std::string url = service.url();
  // Closing the socket only after its port is known leaves an address on this machine where
  // nothing listens, so connections are refused quickly and do not have to time out.
  service.Close();
  DesktopConnectivity check(url);
  EXPECT_FALSE(Settled(check)) << "refused";
  // The .invalid top-level domain is reserved and never resolves, so this fails at the name
  // lookup, before any connection.
  DesktopConnectivity unknown("https://no-such-host.invalid");
  EXPECT_FALSE(Settled(unknown)) << "a host that does not resolve";
}

TEST(DesktopConnectivity, ReadsTheHostAndPortOfServiceAddresses) {
  struct Case {
    const char* url;
    bool ok;
    const char* host;
    const char* port;
  };
  // The accepted addresses cover the default https port 443, an explicit port, an IPv6 host that
  // loses its brackets, and a user name and query that are cut off around the host. The rejected
  // ones have another scheme, no host, or a port that is not a number.
  const Case cases[] = {
      {"https://events.example.com", true, "events.example.com", "443"},
      {"http://127.0.0.1:8080/event-log-v2", true, "127.0.0.1", "8080"},
      {"https://[::1]:9000/x", true, "::1", "9000"},
      {"https://user@host.example?q=1", true, "host.example", "443"},
      {"ftp://host.example", false, "", ""},
      {"https://", false, "", ""},
      {"https://host:port", false, "", ""},
  };
  for (const Case& c : cases) {
    DesktopConnectivity::Endpoint e;
    ASSERT_EQ(DesktopConnectivity::ParseEndpoint(c.url, e), c.ok) << c.url;
    // For a rejected address only the return value matters; the endpoint's contents are not
    // checked.
    if (!c.ok) continue;
    EXPECT_EQ(e.host, c.host) << c.url;
    EXPECT_EQ(e.port, c.port) << c.url;
  }
}

TEST(DesktopNotificationPermission, AnswersAtOnceFromTheStoredChoice) {
  Prefs prefs("");
  DesktopNotificationPermission permission(prefs);
  EXPECT_FALSE(permission.IsGranted()) << "never asked";
  std::vector<bool> answers;
  // With no choice stored, asking grants the permission and remembers it. The callback runs before
  // Request returns, which is why the answers can be checked without waiting.
  permission.Request([&](bool granted) { answers.push_back(granted); });
  EXPECT_TRUE(permission.IsGranted());
  // A stored 0 counts as a refusal, and asking again reports it without turning it into a grant.
  prefs.SetInt(DesktopNotificationPermission::kKey, 0);  // refused once
  permission.Request([&](bool granted) { answers.push_back(granted); });
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(permission.IsGranted());
}

}  // namespace
}  // namespace rp
