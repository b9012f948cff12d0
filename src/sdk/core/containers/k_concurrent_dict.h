#pragma once
// KConcurrentDict: a thread-safe hash map whose read-modify-write operations are atomic per
// key. Single operations (lookup, store, removal) are each atomic on their own, through a
// striped map underneath whose reads take only a shared lock of their stripe; every
// operation that reads and then writes a key holds that key's lock (LockMap) from the read
// to the write, so computes on one key run one after another while computes on different
// keys run side by side. Key locks are reentrant: a compute function may itself store or
// remove the same key on the same thread. An exception thrown by a compute function
// releases the key lock and propagates; the stored value is then unchanged.
//
// "No value" is std::nullopt: a compute whose function returns nullopt removes the key.
// A thread that holds a key lock of a map must not call Clear on it (std::logic_error).
#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/core/containers/lock_map.h"

namespace kovrin {

template <class K, class V, class Hash = std::hash<K>>
class KConcurrentDict {
 public:
  KConcurrentDict() = default;
  explicit KConcurrentDict(const std::vector<std::pair<K, V>>& entries) {
    for (const auto& [key, value] : entries) Store(key, value);
  }
  KConcurrentDict(const KConcurrentDict&) = delete;
  KConcurrentDict& operator=(const KConcurrentDict&) = delete;

  // Under the key lock: calls fn(has, value) with the current value (or V{} when absent);
  // stores a returned value, removes the key on nullopt; returns what fn returned.
  template <class F>
  std::optional<V> Compute(const K& key, F&& fn) {
    auto lock = lockMap_.Lock(key);
    std::optional<V> current = TryGet(key);
    std::optional<V> result = current ? fn(true, *current) : fn(false, V{});
    if (result) Set(key, *result);
    else Remove(key);
    return result;
  }

  // Under the key lock, when present. With a function V -> optional<V>: the result is
  // stored (nullopt removes the key) and (true, result) returned; absent gives (false, {}).
  // With a callback V -> void: it is called and nothing is stored; returns presence.
  template <class F>
  auto ComputeIfPresent(const K& key, F&& fn) {
    auto lock = lockMap_.Lock(key);
    std::optional<V> current = TryGet(key);
    if constexpr (std::is_void_v<std::invoke_result_t<F, const V&>>) {
      if (current) fn(*current);
      return current.has_value();
    } else {
      if (!current) return std::pair<bool, std::optional<V>>(false, std::nullopt);
      std::optional<V> result = fn(*current);
      if (result) Set(key, *result);
      else Remove(key);
      return std::pair<bool, std::optional<V>>(true, result);
    }
  }

  // Under the key lock, when absent. With a function () -> optional<V>: a returned value is
  // stored; gives (true, result) when it was absent, (false, current) when present. With a
  // callback () -> void: it is called and nothing is stored; returns whether it was absent.
  template <class F>
  auto ComputeIfAbsent(const K& key, F&& fn) {
    auto lock = lockMap_.Lock(key);
    std::optional<V> current = TryGet(key);
    if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
      if (!current) fn();
      return !current.has_value();
    } else {
      if (current) return std::pair<bool, std::optional<V>>(false, current);
      std::optional<V> result = fn();
      if (result) Set(key, *result);
      return std::pair<bool, std::optional<V>>(true, result);
    }
  }

  // A lock-free read first; when absent, under the key lock: the current value, or
  // `orSet` stored and returned.
  V GetOrSet(const K& key, const V& orSet) {
    if (auto value = TryGet(key)) return *value;
    auto lock = lockMap_.Lock(key);
    if (auto value = TryGet(key)) return *value;
    Set(key, orSet);
    return orSet;
  }

  // The value, or `orDefault` when absent (no key lock).
  V GetOrDefault(const K& key, const V& orDefault) const {
    auto value = TryGet(key);
    return value ? *value : orDefault;
  }

  // The value when present (no key lock).
  std::optional<V> TryGet(const K& key) const {
    const Stripe& stripe = StripeOf(key);
    std::shared_lock<std::shared_mutex> guard(stripe.mutex);
    auto it = stripe.map.find(key);
    if (it == stripe.map.end()) return std::nullopt;
    return it->second;
  }

  bool ContainsKey(const K& key) const {
    const Stripe& stripe = StripeOf(key);
    std::shared_lock<std::shared_mutex> guard(stripe.mutex);
    return stripe.map.count(key) != 0;
  }

  // Stores `value` only when the key is present; true when it was.
  bool Replace(const K& key, const V& value) {
    if (!ContainsKey(key)) return false;
    auto lock = lockMap_.Lock(key);
    if (!ContainsKey(key)) return false;
    Store(key, value);
    return true;
  }

  // Stores under the key lock (an existing value is overwritten).
  void Set(const K& key, const V& value) {
    auto lock = lockMap_.Lock(key);
    Store(key, value);
  }
  // The same as Set: there is no duplicate-key failure.
  void Add(const K& key, const V& value) { Set(key, value); }

  // Removes under the key lock; true when a value was removed.
  bool Remove(const K& key) {
    auto lock = lockMap_.Lock(key);
    Stripe& stripe = StripeOf(key);
    std::unique_lock<std::shared_mutex> guard(stripe.mutex);
    return stripe.map.erase(key) != 0;
  }

  // Under the key lock: present and equal to `value`.
  bool Contains(const std::pair<K, V>& entry) {
    auto lock = lockMap_.Lock(entry.first);
    auto value = TryGet(entry.first);
    return value && *value == entry.second;
  }

  // Waits for every running key operation to end, blocks new ones, and empties the map.
  void Clear() {
    auto all = lockMap_.LockAll();
    for (Stripe& stripe : stripes_) {
      std::unique_lock<std::shared_mutex> guard(stripe.mutex);
      stripe.map.clear();
    }
  }

  size_t Count() const {
    size_t n = 0;
    for (const Stripe& stripe : stripes_) {
      std::shared_lock<std::shared_mutex> guard(stripe.mutex);
      n += stripe.map.size();
    }
    return n;
  }

  // Every entry, stripe by stripe (each stripe read at one moment).
  std::vector<std::pair<K, V>> Snapshot() const {
    std::vector<std::pair<K, V>> out;
    for (const Stripe& stripe : stripes_) {
      std::shared_lock<std::shared_mutex> guard(stripe.mutex);
      out.insert(out.end(), stripe.map.begin(), stripe.map.end());
    }
    return out;
  }

  // Key locks held right now (tests).
  size_t HeldKeyLocks() const { return lockMap_.HeldCount(); }

 private:
  static constexpr size_t kStripes = 16;
  struct Stripe {
    mutable std::shared_mutex mutex;
    std::unordered_map<K, V, Hash> map;
  };

  Stripe& StripeOf(const K& key) { return stripes_[Hash{}(key) % kStripes]; }
  const Stripe& StripeOf(const K& key) const { return stripes_[Hash{}(key) % kStripes]; }
  void Store(const K& key, const V& value) {
    Stripe& stripe = StripeOf(key);
    std::unique_lock<std::shared_mutex> guard(stripe.mutex);
    stripe.map.insert_or_assign(key, value);
  }

  std::array<Stripe, kStripes> stripes_;
  LockMap<K, Hash> lockMap_;
};

}  // namespace kovrin
