#pragma once
// KLimitQueue: a KQueue whose Enqueue first drops the oldest item when the queue already
// holds more than `maxSize`, so it holds at most maxSize + 1 items (101 for a limit of
// 100, as the analytics queue always has) and one enqueue drops at most one item.
// EnqueueAll (restoring saved items) appends without the limit.
#include <optional>

#include "sdk/core/containers/k_queue.h"

namespace kovrin {

template <class T>
class KLimitQueue : public KQueue<T> {
 public:
  explicit KLimitQueue(size_t maxSize) : maxSize_(maxSize) {}

  // Appends `item`; returns the item dropped to make room, if any.
  std::optional<T> Enqueue(T item) {
    std::lock_guard<std::mutex> guard(this->mutex_);
    std::optional<T> dropped;
    if (this->items_.size() > maxSize_) {
      dropped = std::move(this->items_.front());
      this->items_.pop_front();
    }
    this->items_.push_back(std::move(item));
    return dropped;
  }
  size_t maxSize() const { return maxSize_; }

 private:
  size_t maxSize_;
};

}  // namespace kovrin
