#pragma once
// Non-owning handles that know when their target is gone. Every GameObject and Component
// carries a LifeToken; a Ref<T> keeps a weak view of it, so code that outlives an object
// (a delayed callback, a tween, a subscription) can ask whether the object still exists.
#include <memory>

namespace rp {

class LifeToken {
 public:
  LifeToken() : alive_(std::make_shared<char>(1)) {}
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  std::weak_ptr<const void> Watch() const { return alive_; }
  // Ends the token: every Ref watching it reports null from now on.
  void Expire() { alive_.reset(); }
  bool Alive() const { return alive_ != nullptr; }

 private:
  std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // T must expose `const LifeToken& lifeToken() const`.
  Ref(T* target) : ptr_(target), watch_(target ? target->lifeToken().Watch() : std::weak_ptr<const void>()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), watch_(o.watch()) {}

  T* get() const { return watch_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  const std::weak_ptr<const void>& watch() const { return watch_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> watch_;
};

}  // namespace rp
