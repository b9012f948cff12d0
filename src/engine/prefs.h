#pragma once
// The key-value preference store: ints, floats and strings in one JSON file
// ("prefs.json") in the data folder. Setters change memory; Save writes the file
// atomically (temp file, flush, rename). Nothing stored is lost:
// - The file is read entry by entry. An entry of another shape is logged with its key and
//   left out; a copy of it goes to the side file "prefs.json.aside" (one JSON line per
//   entry, only ever appended) before the next save writes the file without it.
// - A key stored with another type than the one asked for reads as that value when the
//   conversion loses nothing ("500" or 500.0 asked as an int), with a warning; otherwise
//   it reads as the default, is logged once and copied to the side file before the next
//   save, so the value is still there when a setter replaces it.
// - A file that is not JSON at all is renamed aside ("prefs.json.bad-<n>") and the store
//   starts empty.
// - A file that exists but cannot be read (or cannot be moved aside) is never written
//   over: the store runs in memory, one error names the file and the reason, and
//   canSave() tells the game to say so on screen.
//
// File shape: {"KEY": {"i": 3}, "VOLUME": {"f": 0.5}, "NAME": {"s": "text"}} (see
// pref_value.h for the exact encodings).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/pref_value.h"

namespace rp {

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr const char* kAsideFileName = "prefs.json.aside";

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
  // Keeps aside what waits to be kept, then writes the file atomically, creating the data
  // folder when missing; returns false (and logs) when it could not. An in-memory store
  // saves nothing and returns true; a store whose file could not be read saves nothing
  // and returns false without a word (the load said why).
  bool Save();

  // False when the store's file exists but could not be read: progress made now is lost
  // at exit, and the player should be told.
  bool canSave() const { return cannotSave_.empty(); }
  // Why the store cannot save ("" when it can).
  const std::string& cannotSaveReason() const { return cannotSave_; }

  const std::string& dataDir() const { return dataDir_; }
  // The file this store reads and writes ("" for an in-memory store).
  std::string filePath() const;
  std::string asidePath() const;

 private:
  // The stored value of `key` as T, converted when that loses nothing (with a warning,
  // once per key); nullopt when absent or not convertible (logged once, kept aside).
  template <class T>
  std::optional<T> Read(const std::string& key, const char* asked) const;
  void LoadFile();
  // Reads the whole file; on failure returns nullopt and sets `reason`.
  std::optional<std::string> ReadBytes(const std::string& path, std::string& reason) const;
  // Renames a file that is not JSON to the first free "prefs.json.bad-<n>"; returns that
  // name, or "" when it could not be moved.
  std::string RenameAside() const;
  // Queues one entry for the side file.
  void KeepAside(const std::string& key, const nlohmann::json& entry, const std::string& reason) const;
  // Appends the queued entries to the side file; false (with `error`) when it could not.
  bool FlushAside(std::string& error);

  std::string dataDir_;
  std::map<std::string, PrefValue> values_;
  std::string cannotSave_;
  // Bookkeeping of reads, so const getters may add to it.
  mutable std::vector<std::string> asideLines_;  // JSON lines waiting for the side file
  mutable std::set<std::string> reported_;       // keys whose type has been warned about
};

}  // namespace rp
