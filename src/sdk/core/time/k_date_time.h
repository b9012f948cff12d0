#pragma once
// KDateTime: an instant with the UTC offset it was seen in, as the SDK stores date-times:
// the text "yyyy-MM-dd HH:mm:sszzz" (zzz the offset as +hh:mm or -hh:mm, e.g.
// "2024-03-01 14:05:09+07:00"). Seconds are whole; milliseconds are not written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "sdk/core/time/k_date.h"

namespace kovrin {

class KClock;

struct KDateTime {
  int64_t unixMillis = 0;
  int offsetMinutes = 0;

  bool operator==(const KDateTime&) const = default;

  // Now, in the local time zone.
  static KDateTime LocalNow(const KClock& clock);
  // Now, in UTC.
  static KDateTime UtcNow(const KClock& clock);
  // The calendar date where the instant was seen (its own offset).
  KDate Date() const;
  // The same instant seen in another offset.
  KDateTime WithOffset(int minutes) const { return {unixMillis, minutes}; }
  // "yyyy-MM-dd HH:mm:sszzz".
  std::string ToString() const;
  // Reads "yyyy-MM-dd HH:mm:sszzz" (also without the offset, read as UTC, and with a "T"
  // between date and time); nothing for any other text.
  static std::optional<KDateTime> Parse(std::string_view text);
};

// JSON form: the text above; a JSON value that is not such a text throws.
void to_json(nlohmann::json& j, const KDateTime& value);
void from_json(const nlohmann::json& j, KDateTime& value);

}  // namespace kovrin
