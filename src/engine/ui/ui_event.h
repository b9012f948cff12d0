#pragma once
// A list of callbacks a widget calls when something happens to it (a button's onClick, a
// slider's onValueChanged). Listeners added with an owner are skipped, and dropped, once the
// owner is destroyed, so a panel that subscribed to a longer-lived button cannot be called
// after it is gone. Adding or removing listeners during Invoke takes effect for the next one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace rp {

template <class... Args>
class UiEvent {
 public:
  using Callback = std::function<void(Args...)>;

  // Adds a listener for the lifetime of the widget; returns an id for RemoveListener.
  int AddListener(Callback fn) { return Add(std::move(fn), {}, false); }
  // Adds a listener that lives only as long as `owner`.
  int AddListener(const Component& owner, Callback fn) { return Add(std::move(fn), owner.lifeToken().Watch(), true); }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return int(listeners_.size()); }

  // Calls every listener present when the call starts, in the order they were added.
  void Invoke(Args... args) {
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && l.owner.expired(); });
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      if (l.owned && l.owner.expired()) continue;
      if (l.fn) l.fn(args...);
    }
  }

 private:
  struct Listener {
    int id = 0;
    Callback fn;
    std::weak_ptr<const void> owner;
    bool owned = false;
  };
  int Add(Callback fn, std::weak_ptr<const void> owner, bool owned) {
    listeners_.push_back(Listener{++nextId_, std::move(fn), std::move(owner), owned});
    return nextId_;
  }
  std::vector<Listener> listeners_;
  int nextId_ = 0;
};

}  // namespace rp
