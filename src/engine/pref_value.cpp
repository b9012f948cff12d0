/*
 * Converts preference values between the in-memory variant, a one-entry JSON object and the three
 * types themselves. EncodePrefValue picks one of five tags and DecodePrefValue accepts the same
 * five, so what one writes the other can read. The PrefAs functions parse a text and then print
 * the number again, accepting it only if both texts match. No state is kept here; a conversion
 * that does not work out comes back as nullopt.
 */
#include "engine/pref_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <spdlog/fmt/fmt.h>

namespace rp {

using nlohmann::json;

namespace {

// The bits of a float and back (std::bit_cast is missing from the web build's library).
uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

float FloatOfBits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::optional<std::string> FromHex(const std::string& hex) {
  // Two digits make one byte, so an odd length cannot stand for whole bytes.
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "4f" becomes 4 * 16 + 15 = 79. Upper-case digits are taken too, although ToHex writes
    // lower-case ones.
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

// The shortest text that reads back as exactly this float ("500", "0.1", "inf").
std::string FloatText(float f) { return fmt::format("{}", f); }

std::optional<int> IntOfText(const std::string& text) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A number too large for int shows in `ec`; one followed by other characters, such as "12a",
  // shows in `ptr` stopping early.
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  // "007" or "+5" read as numbers too, but are not how the number is written.
  if (std::to_string(v) != text) return std::nullopt;
  return v;
}

std::optional<float> FloatOfText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // strtof also takes leading spaces, hex and other spellings. Comparing with FloatText below
  // refuses them: "0.50" gives 0.5, which prints as "0.5", so it does not match.
  const float v = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  if (FloatText(v) != text) return std::nullopt;
  return v;
}

}  // namespace

bool IsValidUtf8(const std::string& s) {
  // Indexed by the number of continuation bytes: the smallest code point that needs that many.
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t extra;
    if (c < 0x80) extra = 0;
    else if ((c >> 5) == 0x6) extra = 1;
    else if ((c >> 4) == 0xE) extra = 2;
    else if ((c >> 3) == 0x1E) extra = 3;
    else return false;
    // Refuses a sequence cut off by the end of the string, before s[i + k] is read. `i` is below
    // the size here, so the subtraction cannot wrap.
    if (s.size() - i <= extra) return false;
    // The shifted mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3
    // further bytes. For C3 A9 that is 0x03, and the loop makes it (0x03 << 6) | 0x29 = 0xE9.
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
  }
  return out;
}

json EncodePrefValue(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return json{{"i", *i}};
  if (const float* f = std::get_if<float>(&value)) {
    // Every float has an exact double, so narrowing it again in DecodePrefValue gives the same
    // float. JSON has no number for infinity or NaN, hence the bit form below.
    if (std::isfinite(*f)) return json{{"f", static_cast<double>(*f)}};
    return json{{"fbits", FloatBits(*f)}};
  }
  const std::string& s = std::get<std::string>(value);
  // The JSON library throws when it dumps a string that is not UTF-8, so such bytes must go out as
  // hex.
  if (IsValidUtf8(s)) return json{{"s", s}};
  return json{{"sx", ToHex(s)}};
}

std::optional<PrefValue> DecodePrefValue(const json& entry, std::string& problem) {
  // Filled in before any check, so it holds text even after a success. The returned optional tells
  // whether decoding worked, not an empty `problem`.
  problem = "expected {\"i\": whole number}, {\"f\": number} or {\"s\": text}, found ";
  if (!entry.is_object() || entry.size() != 1) {
    problem += entry.dump();
    return std::nullopt;
  }
  const std::string& tag = entry.begin().key();
  const json& v = entry.begin().value();
  if (tag == "i" && v.is_number_integer()) {
    // Unsigned numbers are compared as uint64_t, because 18446744073709551615 read as int64_t
    // would turn into -1 and seem to fit.
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())
                                             : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                   v.get<int64_t>() <= std::numeric_limits<int>::max();
    if (fits) return PrefValue(static_cast<int>(v.get<int64_t>()));
    problem = "whole number " + v.dump() + " is outside the stored range";
    return std::nullopt;
  }
  // is_number covers whole numbers too, so {"f": 5} reads as 5.0f.
  if (tag == "f" && v.is_number()) return PrefValue(static_cast<float>(v.get<double>()));
  if (tag == "fbits" && v.is_number_unsigned() && v.get<uint64_t>() <= std::numeric_limits<uint32_t>::max())
    return PrefValue(FloatOfBits(static_cast<uint32_t>(v.get<uint64_t>())));
  if (tag == "s" && v.is_string()) return PrefValue(v.get<std::string>());
  // Text that is not hex falls through to the shared failure below.
  if (tag == "sx" && v.is_string())
    if (auto bytes = FromHex(v.get<std::string>())) return PrefValue(std::move(*bytes));
  problem += entry.dump();
  return std::nullopt;
}

std::optional<int> PrefAsInt(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const float* f = std::get_if<float>(&value)) {
    // 2^31 is the first float past the int range; every float below it that is whole fits.
    if (!std::isfinite(*f) || std::trunc(*f) != *f || *f < -2147483648.0f || *f >= 2147483648.0f) return std::nullopt;
    // The range check has to come first: casting a float outside the int range is undefined.
    return static_cast<int>(*f);
  }
  return IntOfText(std::get<std::string>(value));
}

std::optional<float> PrefAsFloat(const PrefValue& value) {
  if (const float* f = std::get_if<float>(&value)) return *f;
  if (const int* i = std::get_if<int>(&value)) {
    // 16777217 rounds to 16777216 here, so the cast back differs and the value is refused. Ints
    // near the maximum round up to 2^31, which must not be cast to int, so that bound is tested
    // first.
    const float f = static_cast<float>(*i);
    // Past 2^24 not every int has a float of its own.
    if (f >= 2147483648.0f || static_cast<int>(f) != *i) return std::nullopt;
    return f;
  }
  return FloatOfText(std::get<std::string>(value));
}

std::optional<std::string> PrefAsString(const PrefValue& value) {
  if (const std::string* s = std::get_if<std::string>(&value)) return *s;
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  const float f = std::get<float>(value);
  if (!std::isfinite(f)) return std::nullopt;
  return FloatText(f);
}

const char* PrefTypeWord(const PrefValue& value) {
  if (std::holds_alternative<int>(value)) return "a whole number";
  if (std::holds_alternative<float>(value)) return "a number";
  return "text";
}

std::string PrefValueText(const PrefValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
  const std::string& s = std::get<std::string>(value);
  constexpr size_t kShown = 40;
  // The cut counts bytes and can split a character, so validity is checked on the shortened text;
  // dump would throw on half a character. The fallback gives the full size, not the shown one.
  const std::string shown = s.size() > kShown ? s.substr(0, kShown) + "..." : s;
  return IsValidUtf8(shown) ? json(shown).dump() : "<" + std::to_string(s.size()) + " bytes>";
}

}  // namespace rp
