#pragma once
// Captures the game's log lines while alive, so tests can assert on exact texts.
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

namespace rp::test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // Every captured line, as "<level>: <text>" (level: info, warning, error, ...).
  std::vector<std::string> lines() const;
  // Count of lines containing `needle`.
  int Count(const std::string& needle) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace rp::test
