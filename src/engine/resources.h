#pragma once
// Authored content under the resources folder, loaded by path. Paths are relative to the
// root, written with '/', and may omit the extension (".json", ".svg", ".png" are tried).
// A path whose letter case differs from the folder on disk still resolves (content names
// "SO_DATA" and "SO_Data" alike); a path that would leave the root ("../x", "/etc/x") is
// refused and logged.
// Typed loads are cached: a type T is loadable when it has
//   static std::shared_ptr<T> LoadResource(Resources&, const std::string& path, std::string& error);
// which returns null and fills `error` ("<file>: <where>: <what>") on failure. A type may
// also declare `static constexpr const char* kResourceKind = "sprite";`, the word errors
// use for it ("no such sprite ..."). A failed load logs that error once and yields null;
// the game goes on. Everything here runs on the main thread.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/picture_store.h"

namespace rp {

// The word content errors use for a loadable type: T::kResourceKind, or "asset".
template <class T>
constexpr const char* ResourceKind() {
  if constexpr (requires { T::kResourceKind; }) return T::kResourceKind;
  else return "asset";
}

class Resources {
 public:
  // Empty root: the built-in resources folder of this build. `pictures` is the folder of
  // compiled pictures (empty: none, every picture is decoded from its source).
  explicit Resources(std::string root, std::string pictures = {});
  const std::string& root() const { return root_; }
  // The build's compiled pictures (see PictureStore).
  const PictureStore& pictures() const { return pictures_; }
  // Pictures are trimmed to their content (false: kept whole, for comparing the two).
  bool trimPictures = true;

  // Full file path of an existing resource (trying the extensions), or nullopt.
  std::optional<std::string> Resolve(const std::string& path, std::initializer_list<const char*> extensions = {"", ".json", ".svg", ".png"}) const;
  // Path relative to the root as found on disk (with its extension), or nullopt.
  std::optional<std::string> ResolveRelative(const std::string& path, std::initializer_list<const char*> extensions = {"", ".json", ".svg", ".png"}) const;
  // How errors name a resource: the root folder's name, then the path as found on disk
  // ("resources/SO_DATA/3/DataOptionChar.json"), or as given when it does not exist.
  std::string DisplayName(const std::string& path, std::initializer_list<const char*> extensions = {"", ".json", ".svg", ".png"}) const;
  // Reads and parses a JSON resource; on failure returns nullopt and sets `error`
  // ("<file>: no such file", "<file>: line 3, column 7: <what>").
  std::optional<nlohmann::json> LoadJson(const std::string& path, std::string& error) const;
  // Reads a whole file as bytes; nullopt when missing.
  std::optional<std::string> ReadText(const std::string& path) const;
  // Root-relative paths of the files under `dir` (recursively) whose names end with `ext`
  // (".json"), sorted; `dir` "" is the whole root.
  std::vector<std::string> ListFiles(const std::string& dir, const std::string& ext) const;

  // Loads (or returns the cached) T at `path`; null on failure (logged once).
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    std::string error;
    std::shared_ptr<T> value = TryLoad<T>(path, &error);
    if (!value) ReportError(path, error);
    return value;
  }
  // Like Load but never logs: the failure text goes to `error` (for callers that report
  // it in their own words, such as a template field naming the file that refers to it).
  template <class T>
  std::shared_ptr<T> TryLoad(const std::string& path, std::string* error = nullptr) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    if (auto it = cache_.find(key); it != cache_.end() && (it->second.value || !retryFailed)) {
      if (!it->second.value && error) *error = it->second.error;
      return std::static_pointer_cast<T>(it->second.value);
    }
    std::string failure;
    std::shared_ptr<T> value;
    if (!IsSafePath(path)) {
      failure = RefusedText(path);
    } else {
      value = T::LoadResource(*this, path, failure);
      if (!value && failure.empty()) failure = DisplayName(path) + ": could not be loaded";
    }
    cache_[key] = CacheEntry{value, value ? std::string() : failure};
    if (!value && error) *error = failure;
    return value;
  }
  // The value a typed load has cached for `path` (null when it was never loaded, or
  // failed), without loading anything.
  template <class T>
  std::shared_ptr<T> Cached(const std::string& path) const {
    auto it = cache_.find(std::make_pair(std::type_index(typeid(T)), path));
    return it == cache_.end() ? nullptr : std::static_pointer_cast<T>(it->second.value);
  }
  // Puts a value loaded elsewhere (the picture preload) in the cache under `path`.
  template <class T>
  void Insert(const std::string& path, std::shared_ptr<T> value) {
    cache_[std::make_pair(std::type_index(typeid(T)), path)] = CacheEntry{std::move(value), std::string()};
  }
  // Loads on a later frame and hands the result (null on failure) to `done`; the engine
  // pumps this queue once a frame. `done` must check that whoever asked is still alive.
  template <class T>
  void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> done) {
    pending_.push_back([this, path, done = std::move(done)] {
      auto value = Load<T>(path);
      if (done) done(std::move(value));
    });
  }
  // Runs the asynchronous loads queued before this call (once a frame).
  void PumpAsync();
  // Asynchronous loads still waiting for a frame.
  size_t pendingAsync() const { return pending_.size(); }

  // Errors reported so far (for --validate and tests).
  const std::vector<std::string>& errors() const { return errors_; }
  // Content warnings (unknown fields) reported so far.
  const std::vector<std::string>& warnings() const { return warnings_; }
  // Logs a content error once per distinct text and remembers it; an empty `error`
  // becomes "<file>: could not be loaded".
  void ReportError(const std::string& path, const std::string& error);
  // Logs a content warning once per distinct text and remembers it.
  void ReportWarning(const std::string& text);
  // When true, a failed path is tried again on the next Load instead of staying failed.
  bool retryFailed = false;
  void ClearCache() { cache_.clear(); }

  // False for paths that would leave the root (absolute, or climbing above it with "..").
  static bool IsSafePath(const std::string& path);

 private:
  struct CacheEntry {
    std::shared_ptr<void> value;
    std::string error;
  };
  void Report(const std::string& text, bool isError) const;
  std::string RefusedText(const std::string& path) const;

  std::string root_;
  std::string rootName_;
  PictureStore pictures_;
  std::map<std::pair<std::type_index, std::string>, CacheEntry> cache_;
  std::vector<std::function<void()>> pending_;
  // Reporting is bookkeeping, so const lookups (a refused path in Resolve) may report.
  mutable std::vector<std::string> errors_;
  mutable std::vector<std::string> warnings_;
  mutable std::set<std::string> reported_;
};

}  // namespace rp
