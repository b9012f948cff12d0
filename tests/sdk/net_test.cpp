// Reaching the servers: which addresses the settings may name, and the HTTP request action
// against a real server on loopback.
#include <gtest/gtest.h>

#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/net/http_request.h"
#include "sdk/core/net/service_url.h"
#include "sdk/fake_clock.h"
#include "sdk/http_curl/curl_http_transport.h"
#include "support/loopback_server.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;

// Checks first which addresses ServiceUrl accepts and in what form it returns them, then sends
// HttpRequest through the curl transport to a loopback server. InvokeAndGet blocks and gives the
// reply text on success and no value on failure; Status and Exception then tell an error reply
// from a connection that gave none.
TEST(ServiceUrl, PlainHttpOnlyForThisMachine) {
  struct Case {
    const char* url;
    const char* checked;  // null: refused
  };
  const Case cases[] = {{"", ""},
                        {"https://events.example.com/", "https://events.example.com"},
                        {"https://10.0.0.5:8443", "https://10.0.0.5:8443"},
                        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                        {"http://127.9.8.7", "http://127.9.8.7"},
                        {"HTTP://LocalHost:1/", "HTTP://LocalHost:1"},
                        {"http://[::1]:9000", "http://[::1]:9000"},
                        {"http://events.example.com", nullptr},
                        {"http://128.0.0.1", nullptr},
                        {"http://127.0.0.1.evil.com", nullptr},
                        {"http://localhost@evil.com", nullptr},
                        {"http://[::2]", nullptr},
                        {"ftp://127.0.0.1", nullptr},
                        {"https://", nullptr},
                        {"https://host name", nullptr}};
  for (const Case& c : cases) {
    std::string error;
    std::optional<std::string> checked = ServiceUrl::Check(c.url, error);
    if (c.checked) {
      EXPECT_EQ(checked, c.checked) << c.url;
    } else {
      EXPECT_FALSE(checked.has_value()) << c.url;
      EXPECT_FALSE(error.empty()) << c.url;
    }
  }
}

struct HttpRequests : ::testing::Test {
  HttpRequest Post(const std::string& url, std::chrono::milliseconds timeout = 5000ms) {
    return HttpRequest(scheduler, transport, url, R"({"a":1})", "application/json", timeout);
  }
  test::FakeClock clock;
  // Built from the clock, so it has to be declared after it.
  KActionScheduler scheduler{clock, 1};
  CurlHttpTransport transport;
  rp::test::LoopbackServer server;
};

TEST_F(HttpRequests, ASuccessGivesTheReplyTextEvenWhenEmpty) {
  server.AnswerAll({204, ""});
  HttpRequest request = Post(server.url() + "/p");
  // An empty text and no value are different results: a 204 gives the empty text and counts as
  // done.
  EXPECT_EQ(request.InvokeAndGet(), "");
  EXPECT_TRUE(request.Done());
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].body, R"({"a":1})");
  EXPECT_EQ(server.requests()[0].contentType, "application/json");
}

TEST_F(HttpRequests, AnErrorStatusIsItsNameFollowedByTheReply) {
  server.AnswerAll({500, "x"});
  HttpRequest request = Post(server.url() + "/p");
  EXPECT_FALSE(request.InvokeAndGet().has_value());
  EXPECT_FALSE(request.Done());
  EXPECT_EQ(request.Status(), 500);
  // The status name and the reply are joined without a separator, so 500 with the reply "x" ends
  // in "Errorx".
  EXPECT_EQ(KLogger::Describe(request.Exception()), "InternalServerErrorx");
}

TEST_F(HttpRequests, RefusedAndTimedOutConnectionsAreKeptAsExceptions) {
  rp::test::RefusingPort refusing;
  HttpRequest refused = Post(refusing.url() + "/p");
  EXPECT_FALSE(refused.InvokeAndGet().has_value());
  EXPECT_TRUE(refused.Exception());
  // No HTTP reply came back, so the status stays 0 and the reason is in the exception.
  EXPECT_EQ(refused.Status(), 0);
  server.AnswerAll({200, "late", /*hang=*/true});
  HttpRequest slow = Post(server.url() + "/p", 200ms);
  EXPECT_FALSE(slow.InvokeAndGet().has_value());
  EXPECT_TRUE(slow.Exception());
  server.Release();
}

TEST_F(HttpRequests, ClosingTheTransportEndsARequestInFlight) {
  server.AnswerAll({200, "late", /*hang=*/true});
  std::thread closer([&] {
    // Waits until the request has reached the server, so that Close meets it in flight and not
    // before it starts.
    server.WaitFor(1);
    transport.Close();
  });
  const auto start = std::chrono::steady_clock::now();
  HttpRequest request = Post(server.url() + "/p", 60000ms);
  EXPECT_FALSE(request.InvokeAndGet().has_value());
  // The request's own time-out is 60 s, so ending within 5 s can only come from the close.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  // A thread that is still joinable when destroyed ends the program, so the checks above use
  // EXPECT, which does not return early.
  closer.join();
  server.Release();
}

}  // namespace
}  // namespace kovrin
