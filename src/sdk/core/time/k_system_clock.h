#pragma once
// KSystemClock: the machine's own clocks (the system clock, the time zone database and
// the steady clock). One shared instance serves the whole process.
#include "sdk/core/time/k_clock.h"

namespace kovrin {

class KSystemClock : public KClock {
 public:
  static const KSystemClock& Instance();
  int64_t NowUnixMillis() const override;
  int LocalOffsetMinutes(int64_t unixMillis) const override;
  int64_t MonotonicNanos() const override;
};

}  // namespace kovrin
