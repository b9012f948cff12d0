#pragma once
// LockKey: one level of a key lock held by the calling thread. Made by LockMap::TryLock and
// LockMap::Lock; destroying it releases that level, and the key is free again once every
// level its owner took has been released. Move-only; it must not outlive its LockMap.
#include <utility>

namespace kovrin {

template <class K, class Hash>
class LockMap;

template <class K, class Hash = std::hash<K>>
class LockKey {
 public:
  LockKey(LockMap<K, Hash>& lockMap, K key) : lockMap_(&lockMap), key_(std::move(key)) {}
  LockKey(LockKey&& other) noexcept : lockMap_(std::exchange(other.lockMap_, nullptr)), key_(std::move(other.key_)) {}
  LockKey& operator=(LockKey&&) = delete;
  LockKey(const LockKey&) = delete;
  LockKey& operator=(const LockKey&) = delete;
  ~LockKey() { Dispose(); }

  // Releases this level now (the destructor then does nothing).
  void Dispose() {
    if (lockMap_) std::exchange(lockMap_, nullptr)->Release(key_);
  }
  const K& key() const { return key_; }

 private:
  LockMap<K, Hash>* lockMap_;
  K key_;
};

}  // namespace kovrin
