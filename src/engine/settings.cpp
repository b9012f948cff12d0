/*
 * Turns a JSON file into a table of typed values and answers lookups from it. ReadFile loads the
 * text, parses it, then checks each top-level key against the caller's declarations before storing
 * it. Scalars land in one map and objects in another as text, and the getters search those maps.
 * The first hard error drops the whole result, while an undeclared key costs only a warning.
 */
#include "engine/settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/json_error.h"
#include "engine/log.h"

namespace rp {

using nlohmann::json;

namespace {

// Integers and fractions both count as numbers. A JSON null matches no type, so a declared key set
// to null is an error, not a way to ask for the default.
bool HasType(const json& value, SettingKey::Type type) {
  switch (type) {
    case SettingKey::Type::Text: return value.is_string();
    case SettingKey::Type::Number: return value.is_number();
    case SettingKey::Type::Flag: return value.is_boolean();
    case SettingKey::Type::Object: return value.is_object();
  }
  return false;
}

const char* TypeWord(SettingKey::Type type) {
  switch (type) {
    case SettingKey::Type::Text: return "text";
    case SettingKey::Type::Number: return "a number";
    case SettingKey::Type::Flag: return "true or false";
    case SettingKey::Type::Object: return "an object";
  }
  return "?";
}

// The JSON path of a top-level key ("/eventServiceUrl"; '~' and '/' escaped).
std::string PathOf(const std::string& key) { return (json::json_pointer() / key).to_string(); }

// Gives the file's bytes, or nullopt with `error` set. An empty file is no failure here: it yields
// empty text, which the JSON parser then rejects.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = path + ": no such file";
    return std::nullopt;
  }
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a settings file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (in) bytes << in.rdbuf();
  if (!in || in.bad()) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  return bytes.str();
}

}  // namespace

std::optional<Settings> Settings::ReadFile(const std::string& path, const std::vector<SettingKey>& known,
                                           std::string& error) {
  std::optional<std::string> text = ReadWholeFile(path, error);
  if (!text) return std::nullopt;
  json doc;
  try {
    doc = json::parse(*text);
  } catch (const json::parse_error& e) {
    error = path + ": " + DescribeParseError(e);
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = path + ": expected an object of settings, found " + std::string(doc.type_name());
    return std::nullopt;
  }
  Settings settings;
  for (const auto& [key, value] : doc.items()) {
    const SettingKey* declared = nullptr;
    // There is no break, so if a name is declared twice the later declaration decides the type.
    for (const SettingKey& k : known)
      if (k.name == key) declared = &k;
    if (!declared) {
      Log().warn("{}: {}: unknown setting, ignored", path, PathOf(key));
      continue;
    }
    if (!HasType(value, declared->type)) {
      error = path + ": " + PathOf(key) + ": expected " + TypeWord(declared->type) + ", found " + value.type_name();
      return std::nullopt;
    }
    // HasType has let through only the four declared kinds, so the last branch is a number.
    // Integers become doubles too: 30 is stored as 30.0.
    if (value.is_object()) settings.objects_[key] = value.dump();
    else if (value.is_string()) settings.values_[key] = value.get<std::string>();
    else if (value.is_boolean()) settings.values_[key] = value.get<bool>();
    else settings.values_[key] = value.get<double>();
  }
  return settings;
}

// get_if gives null when the key holds another type, so nothing is converted: a number 5 read as
// text yields the default.
std::string Settings::GetText(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

double Settings::GetNumber(const std::string& key, double defaultValue) const {
  auto it = values_.find(key);
  const double* v = it == values_.end() ? nullptr : std::get_if<double>(&it->second);
  return v ? *v : defaultValue;
}

// An empty object is stored as "{}", so it can be told from an absent key.
std::string Settings::GetObjectJson(const std::string& key) const {
  auto it = objects_.find(key);
  return it == objects_.end() ? std::string() : it->second;
}

bool Settings::GetFlag(const std::string& key, bool defaultValue) const {
  auto it = values_.find(key);
  const bool* v = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
  return v ? *v : defaultValue;
}

}  // namespace rp
