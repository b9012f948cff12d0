#pragma once
// Authored content under the resources folder, loaded by path. Paths are relative to the
// root, written with '/', and may omit the extension (".json", ".svg", ".png" are tried).
// Typed loads are cached: a type T is loadable when it has
//   static std::shared_ptr<T> LoadResource(Resources&, const std::string& path, std::string& error);
// which returns null and fills `error` ("<file>: <where>: <what>") on failure.
// A failed load logs that error once per path and yields null; the game goes on.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace rp {

class Resources {
 public:
  // Empty root: the built-in resources folder of this build.
  explicit Resources(std::string root);
  const std::string& root() const { return root_; }

  // Full file path of an existing resource (trying the extensions), or nullopt.
  std::optional<std::string> Resolve(const std::string& path, std::initializer_list<const char*> extensions = {"", ".json", ".svg", ".png"}) const;
  // Reads and parses a JSON resource; on failure returns nullopt and sets `error`.
  std::optional<nlohmann::json> LoadJson(const std::string& path, std::string& error) const;
  // Reads a whole file as bytes; nullopt when missing.
  std::optional<std::string> ReadText(const std::string& path) const;

  // Loads (or returns the cached) T at `path`; null on failure (logged once).
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<T>(it->second);
    std::string error;
    std::shared_ptr<T> value = T::LoadResource(*this, path, error);
    if (!value) {
      ReportError(path, error);
      if (!retryFailed) cache_[key] = nullptr;
      return nullptr;
    }
    cache_[key] = value;
    return value;
  }
  // Loads on a later frame and hands the result to `done` (the engine pumps this queue).
  template <class T>
  void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> done) {
    pending_.push_back([this, path, done = std::move(done)] { done(Load<T>(path)); });
  }
  // Runs the asynchronous loads queued before this call (once a frame).
  void PumpAsync();

  // Errors reported so far (for --validate and tests).
  const std::vector<std::string>& errors() const { return errors_; }
  // Logs a content error once per distinct text and remembers it.
  void ReportError(const std::string& path, const std::string& error);
  // When true, a failed path is tried again on the next Load instead of staying failed.
  bool retryFailed = false;
  void ClearCache() { cache_.clear(); }

 private:
  std::string root_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::string> errors_;
};

}  // namespace rp
