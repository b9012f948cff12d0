#pragma once
// The key-value preference store: ints, floats and strings in one JSON file
// ("prefs.json") in the data folder. Setters change memory; Save writes the file
// atomically (temp file, flush, rename). A malformed file is logged, renamed aside
// ("prefs.json.bad-<n>") and the store starts empty; nothing stored is overwritten.
//
// File shape: {"KEY": {"i": 3}, "VOLUME": {"f": 0.5}, "NAME": {"s": "text"}}. Floats keep
// their exact bits (non-finite ones are written as {"fbits": <uint32>}); strings that are
// not valid UTF-8 are written as {"sx": "<hex bytes>"} so any byte string survives.
#include <map>
#include <string>
#include <variant>

namespace rp {

class Prefs {
 public:
  // Empty dataDir: nothing is read or written (an in-memory store, for tests).
  explicit Prefs(std::string dataDir);

  // Typed reads: a key stored with another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file atomically, creating the data folder when missing; returns false
  // (and logs) when it could not. An in-memory store saves nothing and returns true.
  bool Save();

  const std::string& dataDir() const { return dataDir_; }
  // The file this store reads and writes ("" for an in-memory store).
  std::string filePath() const;

 private:
  using Value = std::variant<int, float, std::string>;
  void LoadFile();
  // Renames a malformed file to the first free "prefs.json.bad-<n>"; returns that name.
  std::string KeepAside() const;

  std::string dataDir_;
  std::map<std::string, Value> values_;
};

}  // namespace rp
