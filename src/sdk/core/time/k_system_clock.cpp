/*
 * Answers from the standard clocks and the C time functions, converted to the units the interface
 * promises.
 */
#include "sdk/core/time/k_system_clock.h"

#include <chrono>
#include <ctime>

namespace kovrin {

const KSystemClock& KSystemClock::Instance() {
  // C++ initialises a local static once, even when threads race for the first call.
  static const KSystemClock clock;
  return clock;
}

int64_t KSystemClock::NowUnixMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int KSystemClock::LocalOffsetMinutes(int64_t unixMillis) const {
  std::time_t seconds = std::time_t(unixMillis / 1000);
  std::tm local{};
  // localtime_r fills the caller's own struct, so threads share no buffer; if it fails, the offset
  // is that of UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  // tm_gmtoff counts seconds east of UTC, daylight saving included: 25200 gives 420.
  return int(local.tm_gmtoff / 60);
}

int64_t KSystemClock::MonotonicNanos() const {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace kovrin
