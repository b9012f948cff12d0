#pragma once
// The listener list behind the event-channel assets. Each list is immutable: adding or
// removing a listener builds a new list and swaps it in, so registration is safe from any
// thread while a raise walks the snapshot it started with, and a list is freed when its
// last snapshot goes. Listeners run on the raising thread, in subscription order, outside
// any lock, so they may subscribe and unsubscribe themselves.
// The swap is guarded by a small mutex rather than std::atomic<std::shared_ptr>: in
// libstdc++ 12 a load releases that type's internal lock with relaxed ordering, which the
// thread sanitizer reports as a data race against the next swap.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rp {

// Identifies one subscription for Unsubscribe; 0 is never handed out.
using ListenerId = uint64_t;

template <class... Args>
class ListenerList {
 public:
  using Callback = std::function<void(Args...)>;

  ListenerList() : list_(std::make_shared<const List>()) {}
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;

  // Appends `callback`; an empty callback is not added and yields 0.
  ListenerId Subscribe(Callback callback) {
    if (!callback) return 0;
    const ListenerId id = nextId_.fetch_add(1, std::memory_order_relaxed);
    auto entry = std::make_shared<const Entry>(Entry{id, std::move(callback)});
    Replace([&](const List& old) {
      List next(old);
      next.push_back(entry);
      return next;
    });
    return id;
  }
  // Removes the subscription `id`; unknown ids (or an empty list) change nothing.
  void Unsubscribe(ListenerId id) {
    if (id == 0) return;
    Replace([&](const List& old) {
      List next;
      next.reserve(old.size());
      for (const auto& e : old)
        if (e->id != id) next.push_back(e);
      return next;
    });
  }
  // Calls every listener subscribed when the raise began, in subscription order.
  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = Snapshot();
    for (const auto& e : *snapshot) e->callback(args...);
  }
  // Drops every listener.
  void Clear() { Replace([](const List&) { return List{}; }); }
  size_t size() const { return Snapshot()->size(); }

 private:
  struct Entry {
    ListenerId id;
    Callback callback;
  };
  // Entries are shared between successive lists, so a swap copies pointers, not callbacks.
  using List = std::vector<std::shared_ptr<const Entry>>;

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard guard(lock_);
    return list_;
  }
  // `edit` makes the new list from the current one; it copies pointers only.
  template <class Edit>
  void Replace(Edit edit) {
    std::shared_ptr<const List> old;
    {
      std::lock_guard guard(lock_);
      old = std::move(list_);
      list_ = std::make_shared<const List>(edit(*old));
    }
    // The old list (and any callback only it held) is freed here, outside the lock.
  }

  mutable std::mutex lock_;
  std::shared_ptr<const List> list_;
  std::atomic<ListenerId> nextId_{1};
};

}  // namespace rp
