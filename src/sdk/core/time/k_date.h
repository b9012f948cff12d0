#pragma once
// KDate: a calendar date (proleptic Gregorian), and the day arithmetic the SDK needs:
// whole days since 1970-01-01 and back, and the "yyyy-MM-dd" text.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovrin {

struct KDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31

  auto operator<=>(const KDate&) const = default;

  // Whole days since 1970-01-01 (negative before it).
  int64_t DaysSinceEpoch() const;
  static KDate FromDaysSinceEpoch(int64_t days);
  // "yyyy-MM-dd".
  std::string ToString() const;
  // Reads "yyyy-MM-dd"; nothing for any other text or an impossible date.
  static std::optional<KDate> Parse(std::string_view text);
};

}  // namespace kovrin
