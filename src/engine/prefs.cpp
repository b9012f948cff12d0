#include "engine/prefs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/atomic_file.h"
#include "engine/json_error.h"
#include "engine/log.h"

namespace rp {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";

bool IsValidUtf8(const std::string& s) {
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
    if (s.size() - i <= extra) return false;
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

std::optional<std::string> FromHex(const std::string& hex) {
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
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

json Encode(int v) { return json{{"i", v}}; }
json Encode(float v) {
  if (std::isfinite(v)) return json{{"f", static_cast<double>(v)}};
  return json{{"fbits", std::bit_cast<uint32_t>(v)}};
}
json Encode(const std::string& v) {
  if (IsValidUtf8(v)) return json{{"s", v}};
  return json{{"sx", ToHex(v)}};
}

// One stored entry; on a wrong shape returns nullopt.
template <class Value>
std::optional<Value> Decode(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  auto first = entry.begin();
  const std::string& tag = first.key();
  const json& v = first.value();
  if (tag == "i" && (v.is_number_integer())) {
    if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                               : v.get<int64_t>() < std::numeric_limits<int>::min() || v.get<int64_t>() > std::numeric_limits<int>::max())
      return std::nullopt;
    return Value(static_cast<int>(v.get<int64_t>()));
  }
  if (tag == "f" && v.is_number()) return Value(static_cast<float>(v.get<double>()));
  if (tag == "fbits" && v.is_number_unsigned() && v.get<uint64_t>() <= std::numeric_limits<uint32_t>::max())
    return Value(std::bit_cast<float>(static_cast<uint32_t>(v.get<uint64_t>())));
  if (tag == "s" && v.is_string()) return Value(v.get<std::string>());
  if (tag == "sx" && v.is_string())
    if (auto bytes = FromHex(v.get<std::string>())) return Value(std::move(*bytes));
  return std::nullopt;
}

}  // namespace

Prefs::Prefs(std::string dataDir) : dataDir_(std::move(dataDir)) { LoadFile(); }

std::string Prefs::filePath() const { return dataDir_.empty() ? std::string() : (fs::path(dataDir_) / kFileName).string(); }

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { values_[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { values_[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool Prefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void Prefs::DeleteKey(const std::string& key) { values_.erase(key); }
void Prefs::DeleteAll() { values_.clear(); }

bool Prefs::Save() {
  if (dataDir_.empty()) return true;
  json doc = json::object();
  for (const auto& [key, value] : values_) {
    const std::string* text = std::get_if<std::string>(&value);
    // A key is text too; one that is not UTF-8 cannot be written as a JSON name.
    if (!IsValidUtf8(key)) {
      Log().error("{}: key \"{}\" is not UTF-8 text and is not saved", filePath(), ToHex(key));
      continue;
    }
    doc[key] = text ? Encode(*text) : std::holds_alternative<int>(value) ? Encode(std::get<int>(value)) : Encode(std::get<float>(value));
  }
  std::string error;
  if (!WriteFileAtomically(filePath(), doc.dump(1, '\t'), error)) {
    Log().error("{}: preferences not saved: {}", filePath(), error);
    return false;
  }
  return true;
}

void Prefs::LoadFile() {
  if (dataDir_.empty()) return;
  const std::string path = filePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log().error("{}: cannot be read, starting with no preferences", path);
    return;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  in.close();

  std::string problem;
  std::map<std::string, Value> loaded;
  try {
    json doc = json::parse(bytes.str());
    if (!doc.is_object()) {
      problem = "expected an object of keys, found " + std::string(doc.type_name());
    } else {
      for (const auto& [key, entry] : doc.items()) {
        auto value = Decode<Value>(entry);
        if (!value) {
          problem = "/" + key + ": expected {\"i\": whole number}, {\"f\": number} or {\"s\": text}";
          break;
        }
        loaded.emplace(key, std::move(*value));
      }
    }
  } catch (const json::parse_error& e) {
    problem = DescribeParseError(e);
  }
  if (problem.empty()) {
    values_ = std::move(loaded);
    return;
  }
  std::string aside = KeepAside();
  Log().error("{}: {}; {}, starting with no preferences", path, problem,
              aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside);
}

std::string Prefs::KeepAside() const {
  const std::string path = filePath();
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    std::string candidate = path + ".bad-" + std::to_string(n);
    if (fs::exists(candidate, ec)) continue;
    fs::rename(path, candidate, ec);
    return ec ? std::string() : fs::path(candidate).filename().string();
  }
  return {};
}

}  // namespace rp
