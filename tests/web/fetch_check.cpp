// The browser's HTTP backend of the SDK, run in a page against the browser test's loopback
// server: each case prints one line, "fetch-check {json}", and the last "fetch-check done".
// The test (fetch_transport_test.mjs) judges the lines. The server's address is argv[1].
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "sdk/http_fetch/fetch_http_transport.h"

namespace {

using namespace std::chrono_literals;
using kovrin::FetchHttpTransport;
using kovrin::HttpPost;
using kovrin::HttpReply;

void Report(const std::string& name, const HttpReply& reply, std::chrono::steady_clock::duration took) {
  nlohmann::json line = {{"case", name},
                         {"status", reply.status},
                         {"body", reply.body},
                         {"error", reply.error},
                         {"ms", std::chrono::duration_cast<std::chrono::milliseconds>(took).count()}};
  std::printf("fetch-check %s\n", line.dump().c_str());
}

void Run(const std::string& name, FetchHttpTransport& transport, HttpPost post) {
  const auto start = std::chrono::steady_clock::now();
  const HttpReply reply = transport.Post(post);
  Report(name, reply, std::chrono::steady_clock::now() - start);
}

HttpPost Post(const std::string& url, std::string body = "{\"hello\":1}",
              std::chrono::milliseconds timeout = 10'000ms) {
  return {url, std::move(body), "application/json", timeout};
}

void Cases(const std::string server) {
  FetchHttpTransport transport;
  Run("echo", transport, Post(server + "/echo"));
  Run("refused", transport, Post(server + "/fail"));
  Run("redirect", transport, Post(server + "/redirect"));
  Run("timeout", transport, Post(server + "/hang", "{}", 500ms));
  Run("not-http", transport, Post("file:///etc/passwd"));

  // Close ends a request in flight long before its time-out, and refuses new ones.
  std::thread waiting([&] { Run("closed-in-flight", transport, Post(server + "/hang", "{}", 30'000ms)); });
  std::this_thread::sleep_for(300ms);
  transport.Close();
  waiting.join();
  Run("after-close", transport, Post(server + "/echo"));
  std::printf("fetch-check done\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("fetch-check: no server address given\n");
    return 2;
  }
  const std::string server = argv[1];
  {
    // The page's own thread must never wait for a reply.
    FetchHttpTransport transport;
    Run("page-thread", transport, Post(server + "/echo"));
  }
  // The SDK posts from workers; so do the cases. main returns and the page lives on.
  std::thread(Cases, server).detach();
  return 0;
}
