/*
 * Reads a setting's text strictly: a whole match gives a value, anything else gives nothing.
 */
#include "platform/remote_config/config_value.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace rp {

std::optional<int64_t> ConfigValue::LongValue() const {
  if (text_.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text_.c_str(), &end, 10);
  // strtoll reports overflow through errno, stops early at a stray character such as the point in
  // 25.5, and skips leading spaces; the three tests reject each case, so " 25" gives nothing.
  if (errno != 0 || end != text_.c_str() + text_.size() || std::isspace(static_cast<unsigned char>(text_[0])))
    return std::nullopt;
  return int64_t(value);
}

std::optional<bool> ConfigValue::BooleanValue() const {
  std::string word = text_;
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* yes : {"true", "t", "yes", "y", "on", "1"})
    if (word == yes) return true;
  for (const char* no : {"false", "f", "no", "n", "off", "0"})
    if (word == no) return false;
  return std::nullopt;
}

}  // namespace rp
