/*
 * Hooks a private sink into the shared logger for the counter's lifetime. spdlog's base_sink holds
 * its mutex while sink_it_ runs, and the getters take the same mutex, so a query never reads a
 * half-written tally.
 */
#include "autoplay/error_counter.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "engine/log.h"

namespace rp {

struct ErrorCounter::Sink : spdlog::sinks::base_sink<std::mutex> {
  int errors = 0;
  std::string first;
  std::mutex& lock() { return mutex_; }
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // In spdlog's order off ranks above critical, so the lower bound alone would let it through.
    if (msg.level < spdlog::level::err || msg.level == spdlog::level::off) return;
    // The text is copied because the payload is only a view into the message being logged.
    if (errors++ == 0) first.assign(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

ErrorCounter::ErrorCounter() : sink_(std::make_shared<Sink>()) { Log().sinks().push_back(sink_); }

ErrorCounter::~ErrorCounter() {
  auto& sinks = Log().sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

int ErrorCounter::count() const {
  std::lock_guard guard(sink_->lock());
  return sink_->errors;
}

std::string ErrorCounter::first() const {
  std::lock_guard guard(sink_->lock());
  return sink_->first;
}

}  // namespace rp
