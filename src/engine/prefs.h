#pragma once
// The key-value preference store: ints, floats and strings in one JSON file
// ("prefs.json") in the data folder. Setters change memory; Save writes the file
// atomically (temp file, flush, rename). A malformed file is logged, renamed aside
// ("prefs.json.bad-<n>") and the store starts empty; nothing stored is overwritten.
#include <map>
#include <string>
#include <variant>

namespace rp {

class Prefs {
 public:
  // Empty dataDir: nothing is read or written (an in-memory store, for tests).
  explicit Prefs(std::string dataDir);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file atomically; returns false (and logs) when it could not.
  bool Save();

  const std::string& dataDir() const { return dataDir_; }
  std::string filePath() const;

 private:
  void LoadFile();
  using Value = std::variant<int, float, std::string>;
  std::string dataDir_;
  std::map<std::string, Value> values_;
};

}  // namespace rp
