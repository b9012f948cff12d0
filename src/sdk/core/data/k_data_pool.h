#pragma once
// KDataPool: the SDK's persistent key-value store. Every value is kept in memory as its
// JSON text (JsonUtil) and the whole pool is one file, "Data.txt" in "data/Sdk" under the
// persistent data folder: a JSON object whose members map each key to a JSON string
// holding the value's JSON text ({"Session_Count":"3","FIRST_DATE":"\"2024-03-01
// 14:05:09+07:00\""}). The file is read once, when the pool is made, and written at every
// game stop (OnPostStop) and by SaveIfChanged, which the SDK calls every few seconds, so a
// change reaches the disk soon even when the game never goes to the background.
//
// Every read-modify-write goes through a key-locked compute of the underlying dictionary,
// so callers on the main thread, the action workers and the game-stop sender can share it.
// A stored text that does not parse as the type asked for reads as absent. A file that is
// not a JSON object is logged, kept aside ("Data.txt.bad-<n>") and the pool starts empty.
// With an empty persistent path the pool lives in memory only (tests, runs without a data
// folder).
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "sdk/core/containers/k_concurrent_dict.h"
#include "sdk/core/data/json_util.h"
#include "sdk/core/data/k_file.h"
#include "sdk/core/host/i_terminal_service.h"

namespace kovrin {

class KDataPool : public ITerminalService {
 public:
  // The pool's file, under the "data" folder.
  static constexpr const char* kDataFile = "Sdk/Data";

  explicit KDataPool(std::string persistentDataPath);

  // The stored value, or `defaultValue` when absent or not a T (no lock).
  template <class T>
  T GetOrDefault(const std::string& key, const T& defaultValue) const {
    auto text = cache_.TryGet(key);
    if (!text) return defaultValue;
    auto value = ParseAs<T>(*text);
    return value ? *value : defaultValue;
  }

  // Under the key lock: the stored value when it is a T (its text unchanged); otherwise
  // `valueIfNotExist` is stored and returned.
  template <class T>
  T GetOrSet(const std::string& key, const T& valueIfNotExist) {
    std::optional<T> out;
    bool stored = false;
    cache_.Compute(key, [&](bool has, const std::string& text) -> std::optional<std::string> {
      if (has && (out = ParseAs<T>(text))) return text;
      out = valueIfNotExist;
      stored = true;
      return JsonUtil::ToJson(valueIfNotExist);
    });
    if (stored) Changed();
    return *out;
  }

  bool HasKey(const std::string& key) const { return cache_.ContainsKey(key); }

  // Under the key lock: fn(has, value) with has = present and a T, value = the stored value
  // or T{}; a returned value is stored, nullopt removes the key. Returns fn's result.
  template <class T, class F>
  std::optional<T> Compute(const std::string& key, F&& fn) {
    std::optional<T> result;
    cache_.Compute(key, [&](bool has, const std::string& text) -> std::optional<std::string> {
      std::optional<T> value = has ? ParseAs<T>(text) : std::nullopt;
      result = value ? fn(true, *value) : fn(false, T{});
      if (!result) return std::nullopt;
      return JsonUtil::ToJson(*result);
    });
    Changed();
    return result;
  }

  // Under the key lock, when present. With a function T -> optional<T>: its result is
  // stored (nullopt as the text null; the key stays); returns (present, the value before
  // the call, T{} when it did not parse). With a callback T -> void: it is called and the
  // text stays. When the parse or the function throws, the key is removed and the
  // exception swallowed.
  template <class T, class F>
  auto ComputeIfPresent(const std::string& key, F&& fn) {
    constexpr bool kCallback = std::is_void_v<std::invoke_result_t<F, const T&>>;
    bool present = false;
    bool changed = false;
    T before{};
    cache_.ComputeIfPresent(key, [&](const std::string& text) -> std::optional<std::string> {
      present = true;
      try {
        before = JsonUtil::FromJson<T>(text);
        if constexpr (kCallback) {
          fn(std::as_const(before));
          return text;
        } else {
          std::optional<T> result = fn(std::as_const(before));
          changed = true;
          return result ? JsonUtil::ToJson(*result) : std::string("null");
        }
      } catch (...) {
        changed = true;
        return std::nullopt;
      }
    });
    if (changed) Changed();
    if constexpr (kCallback) return;
    else return std::pair<bool, T>(present, before);
  }

  // Under the key lock, when absent. With a function () -> optional<T>: its result is
  // stored (nullopt as the text null) and (true, the stored text read back) returned;
  // present gives (false, the stored value), and a stored text that is not a T throws.
  // With a callback () -> void: it is called and nothing is stored.
  template <class T, class F>
  auto ComputeIfAbsent(const std::string& key, F&& fn) {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
      cache_.ComputeIfAbsent(key, [&] { fn(); });
    } else {
      bool absent = false;
      std::string text;
      cache_.Compute(key, [&](bool has, const std::string& current) -> std::optional<std::string> {
        absent = !has;
        if (has) {
          text = current;
        } else {
          std::optional<T> made = fn();
          text = made ? JsonUtil::ToJson(*made) : std::string("null");
        }
        return text;
      });
      if (absent) Changed();
      return std::pair<bool, std::optional<T>>(absent, ReadBack<T>(text, absent));
    }
  }

  // Stores the JSON of `value` (a null JSON value is stored as the text null).
  template <class T>
  void Save(const std::string& key, const T& value) {
    cache_.Set(key, JsonUtil::ToJson(value));
    Changed();
  }

  void Delete(const std::string& key);

  // The stored JSON text of a key (what the file holds for it).
  std::optional<std::string> Text(const std::string& key) const { return cache_.TryGet(key); }
  size_t Count() const { return cache_.Count(); }

  // Writes the whole pool to its file now. False (logged) when it could not.
  bool SaveData();
  // Writes the file when something changed since the last write.
  bool SaveIfChanged();
  // Game stop: the pool goes to disk.
  void OnPostStop() override { SaveData(); }
  // The file's path ("" for a pool in memory only).
  std::string FilePath() const;

 private:
  template <class T>
  static std::optional<T> ParseAs(const std::string& text) {
    try {
      return JsonUtil::FromJson<T>(text);
    } catch (...) {
      return std::nullopt;
    }
  }
  // A value just stored reads back as stored; a present one that is not a T throws.
  template <class T>
  static std::optional<T> ReadBack(const std::string& text, bool justStored) {
    if (text == "null") return std::nullopt;
    if (justStored) return ParseAs<T>(text);
    return JsonUtil::FromJson<T>(text);
  }
  void Changed() { generation_.fetch_add(1); }
  void Load();

  std::optional<KFile> file_;
  KConcurrentDict<std::string, std::string> cache_;
  std::atomic<uint64_t> generation_{0};
  uint64_t savedGeneration_ = 0;  // under saveMutex_
  std::mutex saveMutex_;
};

}  // namespace kovrin
