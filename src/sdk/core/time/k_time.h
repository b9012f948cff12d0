#pragma once
// KTime: the SDK's time helpers over a clock: Unix time now, the monotonic counter, and
// dates as "yyyy-MM-dd" texts and as whole days since the epoch.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/time/k_date.h"

namespace kovrin {

class KClock;

class KTime {
 public:
  static int64_t CurrentTimeMillis(const KClock& clock);
  static int64_t CurrentTimeSec(const KClock& clock);
  static int64_t CurrentTimeNano(const KClock& clock);
  // "yyyy-MM-dd".
  static std::string DateToString(const KDate& date) { return date.ToString(); }
  static std::optional<KDate> StringToDate(std::string_view text) { return KDate::Parse(text); }
  // Whole UTC days since the epoch of a Unix time in milliseconds.
  static int64_t DateSinceEpoch(int64_t unixMillis);
  // The local calendar date now.
  static KDate LocalToday(const KClock& clock);
};

}  // namespace kovrin
