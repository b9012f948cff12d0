/*
 * Reads the given clock and rounds seconds and days down, so times before 1970 do not collapse
 * onto 0.
 */
#include "sdk/core/time/k_time.h"

#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_date_time.h"

namespace kovrin {

int64_t KTime::CurrentTimeMillis(const KClock& clock) { return clock.NowUnixMillis(); }

int64_t KTime::CurrentTimeSec(const KClock& clock) {
  const int64_t ms = clock.NowUnixMillis();
  // Adding 999 before dividing makes the negative side round down: -1 ms and -1000 ms both give
  // second -1.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int64_t KTime::CurrentTimeNano(const KClock& clock) { return clock.MonotonicNanos(); }

int64_t KTime::DateSinceEpoch(int64_t unixMillis) {
  constexpr int64_t kDay = 86'400'000;
  // The same rounding for days: -1 gives day -1, and 0 to 86399999 give day 0. No offset is
  // applied, so these are UTC days.
  return unixMillis >= 0 ? unixMillis / kDay : -((-unixMillis + kDay - 1) / kDay);
}

KDate KTime::LocalToday(const KClock& clock) { return KDateTime::LocalNow(clock).Date(); }

}  // namespace kovrin
