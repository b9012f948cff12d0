/*
 * Keeps an instant as UTC milliseconds plus an offset, and applies the offset where a calendar
 * date or a clock time is needed. ToString adds it before splitting off the day and the seconds;
 * Parse reads the same layout and subtracts it again. The JSON functions go through that text, so
 * a round trip drops the milliseconds.
 */
#include "sdk/core/time/k_date_time.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "sdk/core/time/k_clock.h"

namespace kovrin {

namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

// Rounds down where C++ division rounds towards zero: -1 ms over a day gives -1, so it falls on
// 1969-12-31 and not 1970-01-01.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

KDateTime KDateTime::LocalNow(const KClock& clock) {
  // One reading serves both fields, so the offset is the one in force at that very instant.
  const int64_t now = clock.NowUnixMillis();
  return {now, clock.LocalOffsetMinutes(now)};
}

KDateTime KDateTime::UtcNow(const KClock& clock) { return {clock.NowUnixMillis(), 0}; }

KDate KDateTime::Date() const {
  const int64_t local = unixMillis + int64_t(offsetMinutes) * 60'000;
  return KDate::FromDaysSinceEpoch(FloorDiv(local, kMillisPerDay));
}

std::string KDateTime::ToString() const {
  const int64_t local = unixMillis + int64_t(offsetMinutes) * 60'000;
  const KDate date = KDate::FromDaysSinceEpoch(FloorDiv(local, kMillisPerDay));
  // Taking the floored day away leaves 0 to 86399999 ms: local -1 becomes 86399999, second 86399,
  // written 23:59:59.
  const int64_t secondOfDay = FloorDiv(local - FloorDiv(local, kMillisPerDay) * kMillisPerDay, 1000);
  // The sign is printed on its own, so -90 comes out as -01:30.
  const int offset = std::abs(offsetMinutes);
  char text[48];
  std::snprintf(text, sizeof text, "%s %02d:%02d:%02d%c%02d:%02d", date.ToString().c_str(), int(secondOfDay / 3600),
                int(secondOfDay / 60 % 60), int(secondOfDay % 60), offsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return text;
}

std::optional<KDateTime> KDateTime::Parse(std::string_view text) {
  // The text up to the seconds has 19 characters; testing the length first keeps the index checks
  // in bounds.
  if (text.size() < 19 || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  std::optional<KDate> date = KDate::Parse(text.substr(0, 10));
  int hours = 0, minutes = 0, seconds = 0;
  if (!date || !ReadDigits(text, 11, 2, hours) || !ReadDigits(text, 14, 2, minutes) ||
      !ReadDigits(text, 17, 2, seconds) || hours > 23 || minutes > 59 || seconds > 59)
    return std::nullopt;
  int offset = 0;
  std::string_view zone = text.substr(19);
  if (zone == "Z") zone = {};
  // What is left must be exactly a signed hh:mm, so a text with fractional seconds is refused.
  if (!zone.empty()) {
    int oh = 0, om = 0;
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !ReadDigits(zone, 1, 2, oh) ||
        !ReadDigits(zone, 4, 2, om) || oh > 23 || om > 59)
      return std::nullopt;
    offset = (oh * 60 + om) * (zone[0] == '-' ? -1 : 1);
  }
  const int64_t local = date->DaysSinceEpoch() * kMillisPerDay + (int64_t(hours) * 3600 + minutes * 60 + seconds) * 1000;
  // For 14:05:09+07:00 the offset is 420, so 25,200,000 ms come off and the instant is 07:05:09
  // UTC.
  return KDateTime{local - int64_t(offset) * 60'000, offset};
}

void to_json(nlohmann::json& j, const KDateTime& value) { j = value.ToString(); }

void from_json(const nlohmann::json& j, KDateTime& value) {
  if (!j.is_string()) throw nlohmann::json::type_error::create(302, "a date-time must be a text", &j);
  std::optional<KDateTime> parsed = KDateTime::Parse(j.get_ref<const std::string&>());
  if (!parsed) throw nlohmann::json::type_error::create(302, "not a date-time: " + j.get<std::string>(), &j);
  // The target is written only once the text has parsed, so a throw leaves it unchanged.
  value = *parsed;
}

}  // namespace kovrin
