#pragma once
// KSubscription: a handler's place on a KEvent, removed when the subscription goes, so a
// service that dies before the event cannot be called afterwards. Move-only; the event
// must outlive it.
#include <functional>
#include <utility>

namespace kovrin {

class KSubscription {
 public:
  KSubscription() = default;
  explicit KSubscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  KSubscription(KSubscription&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
  KSubscription& operator=(KSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, {});
    }
    return *this;
  }
  KSubscription(const KSubscription&) = delete;
  KSubscription& operator=(const KSubscription&) = delete;
  ~KSubscription() { Reset(); }

  void Reset() {
    if (remove_) std::exchange(remove_, {})();
  }

 private:
  std::function<void()> remove_;
};

}  // namespace kovrin
