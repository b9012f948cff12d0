#pragma once
// A clock the test moves by hand: wall time, the local offset and the monotonic counter.
#include <atomic>
#include <chrono>

#include "sdk/core/time/k_clock.h"

namespace kovrin::test {

class FakeClock : public KClock {
 public:
  // 2024-03-01 10:00:00 UTC, seen from UTC+07:00.
  static constexpr int64_t kStart = 1709287200000;

  int64_t NowUnixMillis() const override { return wall_; }
  int LocalOffsetMinutes(int64_t) const override { return offset_; }
  int64_t MonotonicNanos() const override { return mono_; }

  // Moves both clocks forward.
  void Advance(std::chrono::milliseconds by) {
    wall_ += by.count();
    mono_ += std::chrono::nanoseconds(by).count();
  }
  // Moves only the wall clock (a clock change on the device).
  void JumpWall(std::chrono::milliseconds by) { wall_ += by.count(); }
  void SetWall(int64_t unixMillis) { wall_ = unixMillis; }
  void SetOffset(int minutes) { offset_ = minutes; }

 private:
  std::atomic<int64_t> wall_{kStart};
  std::atomic<int> offset_{7 * 60};
  std::atomic<int64_t> mono_{1'000'000'000};
};

}  // namespace kovrin::test
