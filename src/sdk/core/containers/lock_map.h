#pragma once
// LockMap: per-key locks that are reentrant for the thread that holds them, plus a
// lock-all mode for clearing a whole map. A key lock exists only while held: the first
// lock of a key by a thread makes an entry owned by that thread (depth 1), a nested lock by
// the same thread raises the depth, and the entry goes when the depth is back to 0. Other
// threads wait by yielding their time slice; there is no time-out.
//
// Granting a key lock and asking for lock-all are decided under one small mutex, so a
// lock-all can never start while a key lock is being granted (and the reverse): a clear
// can never overlap a compute. While a lock-all waits, a thread that already holds a key
// may still lock further keys (a compute that touches a second key), since the lock-all
// is waiting for exactly that thread; every other thread waits. Two lock-all requests
// exclude each other.
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "sdk/core/containers/lock_all_key.h"
#include "sdk/core/containers/lock_key.h"

namespace kovrin {

template <class K, class Hash = std::hash<K>>
class LockMap {
 public:
  LockMap() = default;
  LockMap(const LockMap&) = delete;
  LockMap& operator=(const LockMap&) = delete;

  // The key's lock when it is free or already the caller's; nothing while another thread
  // holds it or a lock-all is asked for or held.
  std::optional<LockKey<K, Hash>> TryLock(const K& key) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (lockAll_ && (lockAllHeld_ || !HoldsAny(std::this_thread::get_id()))) return std::nullopt;
    auto [it, made] = held_.try_emplace(key, Entry{std::this_thread::get_id(), 0});
    if (!made && it->second.owner != std::this_thread::get_id()) return std::nullopt;
    ++it->second.depth;
    return LockKey<K, Hash>(*this, key);
  }

  // Waits (yielding) until the key's lock is the caller's.
  LockKey<K, Hash> Lock(const K& key) {
    for (;;) {
      if (auto lock = TryLock(key)) return std::move(*lock);
      std::this_thread::yield();
    }
  }

  // Stops new key locks from being granted, waits until every held one is released and
  // returns the hold on the whole map. Throws std::logic_error when the caller itself
  // holds a key lock of this map, which would otherwise wait for ever.
  LockAllKey<K, Hash> LockAll() {
    for (;;) {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!lockAll_) {
          if (HoldsAny(std::this_thread::get_id()))
            throw std::logic_error("a thread that holds a key lock cannot lock the whole map");
          lockAll_ = true;
          break;
        }
      }
      std::this_thread::yield();
    }
    for (;;) {
      {
        std::lock_guard<std::mutex> guard(mutex_);
        if (held_.empty()) {
          lockAllHeld_ = true;
          return LockAllKey<K, Hash>(*this);
        }
      }
      std::this_thread::yield();
    }
  }

  // Key locks held right now (tests and diagnostics).
  size_t HeldCount() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return held_.size();
  }

 private:
  friend class LockKey<K, Hash>;
  friend class LockAllKey<K, Hash>;

  struct Entry {
    std::thread::id owner;
    int depth = 0;
  };

  // One level of the key's lock is released; the entry goes at depth 0.
  void Release(const K& key) {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = held_.find(key);
    if (it != held_.end() && --it->second.depth <= 0) held_.erase(it);
  }
  void UnlockAll() {
    std::lock_guard<std::mutex> guard(mutex_);
    lockAll_ = false;
    lockAllHeld_ = false;
  }
  // Under mutex_.
  bool HoldsAny(std::thread::id thread) const {
    for (const auto& [key, entry] : held_) {
      if (entry.owner == thread) return true;
    }
    return false;
  }

  mutable std::mutex mutex_;
  std::unordered_map<K, Entry, Hash> held_;
  bool lockAll_ = false;      // a lock-all is asked for or held
  bool lockAllHeld_ = false;  // it is held: no key lock at all until it ends
};

}  // namespace kovrin
