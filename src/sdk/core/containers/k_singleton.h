#pragma once
// KSingleton: the one instance of a service that is made on first use. It is made exactly
// once even when two threads ask for it first at the same moment; later calls return it.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace kovrin {

template <class T>
class KSingleton {
 public:
  explicit KSingleton(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
  KSingleton(const KSingleton&) = delete;
  KSingleton& operator=(const KSingleton&) = delete;

  T& Instance() {
    if (T* made = made_.load(std::memory_order_acquire)) return *made;
    std::call_once(once_, [this] {
      instance_ = make_();
      made_.store(instance_.get(), std::memory_order_release);
    });
    return *instance_;
  }
  // The instance when already made, else null (never makes it).
  T* IfMade() const { return made_.load(std::memory_order_acquire); }

 private:
  std::function<std::unique_ptr<T>()> make_;
  std::once_flag once_;
  std::unique_ptr<T> instance_;
  std::atomic<T*> made_{nullptr};
};

}  // namespace kovrin
