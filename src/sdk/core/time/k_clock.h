#pragma once
// KClock: the three clocks the SDK reads, behind one interface so tests can move time
// without sleeping: wall time for message stamps and stored dates, the local time zone's
// offset for local dates, and a monotonic counter for delays, repeats, the flush and
// deadlines (which a wall-clock jump must not stretch or cut short).
#include <cstdint>

namespace kovrin {

class KClock {
 public:
  virtual ~KClock() = default;
  // UTC Unix time in milliseconds.
  virtual int64_t NowUnixMillis() const = 0;
  // The local time zone's offset from UTC, in minutes, at that instant.
  virtual int LocalOffsetMinutes(int64_t unixMillis) const = 0;
  // A counter in nanoseconds that never goes back; only differences mean anything.
  virtual int64_t MonotonicNanos() const = 0;
};

}  // namespace kovrin
