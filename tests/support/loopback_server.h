#pragma once
// A real HTTP server on 127.0.0.1, started by the test that needs it: it records every
// POST it gets and answers with what the test sets (a status and a body, optionally after
// holding the request until released, to play a hanging server). Header-only; the test
// program links cpp-httplib.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rp::test {

class LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::string body;
    std::string contentType;
  };
  struct Reply {
    int status = 200;
    std::string body;
    bool hang = false;  // hold the request until Release() or the server ends
  };
  using Responder = std::function<Reply(const Request&)>;

  LoopbackServer() {
    // One request per connection, so stopping never waits out a kept-alive connection.
    server_.set_keep_alive_max_count(1);
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    Release();
    server_.stop();
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int port() const { return port_; }

  // Every request is answered by `responder` from now on (default: 200, empty body).
  void Answer(Responder responder) {
    std::lock_guard<std::mutex> guard(mutex_);
    responder_ = std::move(responder);
  }
  void AnswerAll(Reply reply) {
    Answer([reply](const Request&) { return reply; });
  }
  // Lets every held request go (they get their reply).
  void Release() {
    std::lock_guard<std::mutex> guard(mutex_);
    released_ = true;
    wake_.notify_all();
  }
  void Hold() {
    std::lock_guard<std::mutex> guard(mutex_);
    released_ = false;
  }

  std::vector<Request> requests() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return requests_;
  }
  std::vector<Request> requestsTo(const std::string& path) const {
    std::vector<Request> out;
    for (Request& r : requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  size_t count() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return requests_.size();
  }
  // Waits (real time) until at least `n` requests have arrived; false on time-out.
  bool WaitFor(size_t n, std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, limit, [&] { return requests_.size() >= n; });
  }

 private:
  void Handle(const httplib::Request& req, httplib::Response& res) {
    Request seen{req.path, req.body, req.get_header_value("Content-Type")};
    Reply reply;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      requests_.push_back(seen);
      arrived_.notify_all();
      reply = responder_ ? responder_(seen) : Reply{};
      if (reply.hang) wake_.wait(lock, [this] { return released_; });
    }
    res.status = reply.status;
    res.set_content(reply.body, "text/plain");
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::condition_variable wake_;
  Responder responder_;
  bool released_ = false;
  std::vector<Request> requests_;
};

// A loopback port that refuses connections: bound (so no other server can take it while
// the test runs) but never listening.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() { ::close(fd_); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace rp::test
