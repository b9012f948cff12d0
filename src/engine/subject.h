#pragma once
// Subject<T>: a typed event channel. Publish delivers synchronously, in subscription
// order, to the listeners subscribed when the publish began; a listener subscribed later
// sees nothing of earlier values. A subscription tied to an owner (anything with a
// LifeToken) ends when the owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace rp {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  // Ends the subscription; safe to call twice or after the channel is gone.
  void Dispose() {
    if (auto a = alive_.lock()) *a = false;
  }

 private:
  std::weak_ptr<bool> alive_;
};

template <class T>
class Subject {
 public:
  using Handler = std::function<void(const T&)>;

  // Subscribes for as long as `owner` lives.
  template <class Owner>
  Subscription Subscribe(const Owner& owner, Handler h) {
    return Add(owner.lifeToken().Watch(), std::move(h), true);
  }
  // Subscribes until the returned subscription is disposed.
  Subscription Subscribe(Handler h) { return Add({}, std::move(h), false); }

  void Publish(const T& value) {
    const size_t n = listeners_.size();
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
      // Copy what we need: a handler may subscribe (growing the vector) while we run.
      auto alive = listeners_[i].alive;
      if (!*alive) continue;
      if (listeners_[i].owned && listeners_[i].owner.expired()) { *alive = false; continue; }
      Handler h = listeners_[i].handler;
      h(value);
    }
    if (--depth_ == 0) Compact();
  }

  size_t listenerCount() const {
    size_t n = 0;
    for (auto& l : listeners_)
      if (*l.alive && !(l.owned && l.owner.expired())) ++n;
    return n;
  }

 private:
  struct Listener {
    std::weak_ptr<const void> owner;
    bool owned = false;
    std::shared_ptr<bool> alive;
    Handler handler;
  };
  Subscription Add(std::weak_ptr<const void> owner, Handler h, bool owned) {
    if (depth_ == 0) Compact();
    Listener l{std::move(owner), owned, std::make_shared<bool>(true), std::move(h)};
    Subscription s{l.alive};
    listeners_.push_back(std::move(l));
    return s;
  }
  void Compact() {
    std::erase_if(listeners_, [](const Listener& l) { return !*l.alive || (l.owned && l.owner.expired()); });
  }

  std::vector<Listener> listeners_;
  int depth_ = 0;
};

}  // namespace rp
