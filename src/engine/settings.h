#pragma once
// Settings: the values a run is configured with (`--config FILE`), such as the hosts of the
// publisher's services. The file is one JSON object; each key the game knows is declared
// with its type (SettingKey), so a key of the wrong type is an error and a key nobody
// reads is warned about. Code reads values through the typed getters; a setting that is
// not in the file reads as the caller's default.
//
//   {"eventServiceUrl": "https://events.example", "configGatewayUrl": "https://gw.example",
//    "remoteConfig": {"ADS_INTERVAL": 30}}
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rp {

// A setting the game reads: its key and the JSON type its value must have.
struct SettingKey {
  enum class Type { Text, Number, Flag, Object };
  std::string name;
  Type type = Type::Text;
};

class Settings {
 public:
  // Reads `path`: a missing, unreadable or malformed file, a root that is not an object,
  // or a known key of the wrong type is an error (nullopt, `error` names the file and the
  // JSON path). Keys outside `known` are logged as warnings and ignored.
  static std::optional<Settings> ReadFile(const std::string& path, const std::vector<SettingKey>& known,
                                          std::string& error);

  // Typed reads; a key that is absent (or of another type) gives the default.
  std::string GetText(const std::string& key, const std::string& defaultValue = "") const;
  double GetNumber(const std::string& key, double defaultValue = 0) const;
  bool GetFlag(const std::string& key, bool defaultValue = false) const;
  // An object setting as its JSON text ("" when absent); the reader parses what it needs.
  std::string GetObjectJson(const std::string& key) const;
  bool Has(const std::string& key) const { return values_.count(key) != 0 || objects_.count(key) != 0; }

  // For tests and for code that builds settings without a file.
  void SetText(const std::string& key, const std::string& value) { values_[key] = value; }
  void SetNumber(const std::string& key, double value) { values_[key] = value; }
  void SetFlag(const std::string& key, bool value) { values_[key] = value; }
  void SetObjectJson(const std::string& key, const std::string& json) { objects_[key] = json; }

 private:
  std::map<std::string, std::variant<std::string, double, bool>> values_;
  std::map<std::string, std::string> objects_;  // object settings, as compact JSON text
};

}  // namespace rp
