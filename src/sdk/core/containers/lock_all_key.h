#pragma once
// LockAllKey: the whole map held by one thread (no key lock is granted meanwhile). Made by
// LockMap::LockAll; destroying it lets key locks be granted again. Move-only.
#include <utility>

namespace kovrin {

template <class K, class Hash>
class LockMap;

template <class K, class Hash = std::hash<K>>
class LockAllKey {
 public:
  explicit LockAllKey(LockMap<K, Hash>& lockMap) : lockMap_(&lockMap) {}
  LockAllKey(LockAllKey&& other) noexcept : lockMap_(std::exchange(other.lockMap_, nullptr)) {}
  LockAllKey& operator=(LockAllKey&&) = delete;
  LockAllKey(const LockAllKey&) = delete;
  LockAllKey& operator=(const LockAllKey&) = delete;
  ~LockAllKey() { Dispose(); }

  void Dispose() {
    if (lockMap_) std::exchange(lockMap_, nullptr)->UnlockAll();
  }

 private:
  LockMap<K, Hash>* lockMap_;
};

}  // namespace kovrin
