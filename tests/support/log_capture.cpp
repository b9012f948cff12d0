/*
 * Hangs a sink on the engine's logger for as long as the capture lives; messages are stored as
 * text under the sink's mutex, which the readers take too.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <mutex>

#include "engine/log.h"

namespace rp::test {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> lines;
  // base_sink holds this mutex while it calls sink_it_, so a reader holding it cannot meet a
  // half-done append.
  std::mutex& lock() { return mutex_; }
  void sink_it_(const spdlog::details::log_msg& msg) override {
    lines.push_back(std::string(spdlog::level::to_string_view(msg.level).data()) + ": " +
                    std::string(msg.payload.data(), msg.payload.size()));
  }
  void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log().sinks().push_back(sink_); }

LogCapture::~LogCapture() {
  auto& sinks = Log().sinks();
  // Compares pointers, so other sinks, including those of nested captures, stay attached.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard guard(sink_->lock());
  return sink_->lines;
}

int LogCapture::Count(const std::string& needle) const {
  // Searches a copy, with the lock already released; a line containing the needle twice counts
  // once.
  auto all = lines();
  return int(std::count_if(all.begin(), all.end(), [&](auto& l) { return l.find(needle) != std::string::npos; }));
}

void LogCapture::Clear() {
  std::lock_guard guard(sink_->lock());
  sink_->lines.clear();
}

}  // namespace rp::test
