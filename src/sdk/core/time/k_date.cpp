/*
 * Converts dates to a day count and back by counting years from March, so that a leap day falls at
 * the very end of its year. Both conversions work in 400-year blocks of 146097 days, and Parse
 * admits only dates that exist in the calendar.
 */
#include "sdk/core/time/k_date.h"

#include <cstdio>

namespace kovrin {

namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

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

// The civil-date algorithms of H. Hinnant ("chrono-compatible low-level date algorithms").
int64_t KDate::DaysSinceEpoch() const {
  // 2024-03-01 gives y 2024, era 5, yoe 24, mp 0, doy 0 and doe 8766, so the result is 730485 +
  // 8766 - 719468 = 19783.
  const int64_t y = int64_t(year) - (month <= 2 ? 1 : 0);
  // Subtracting 399 first makes the truncating division round down: year -1 belongs to era -1, not
  // 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

KDate KDate::FromDaysSinceEpoch(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  // The terms take out the leap days: doe 1460, the leap day closing the fourth year, gives 1459 /
  // 365 = 3, not 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return KDate{int(y), m, d};
}

std::string KDate::ToString() const {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<KDate> KDate::Parse(std::string_view text) {
  KDate date;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!ReadDigits(text, 0, 4, date.year) || !ReadDigits(text, 5, 2, date.month) || !ReadDigits(text, 8, 2, date.day))
    return std::nullopt;
  // The month test must come first, because DaysInMonth indexes its table with month - 1.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

}  // namespace kovrin
