#pragma once
// KQueue: a thread-safe FIFO. Each operation, including the drain (Clear), the refill
// (EnqueueAll) and the removals, is atomic as a whole.
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace kovrin {

template <class T>
class KQueue {
 public:
  KQueue() = default;
  KQueue(const KQueue&) = delete;
  KQueue& operator=(const KQueue&) = delete;
  virtual ~KQueue() = default;

  void Enqueue(T item) {
    std::lock_guard<std::mutex> guard(mutex_);
    items_.push_back(std::move(item));
  }
  std::optional<T> TryDequeue() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  size_t Count() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return items_.size();
  }
  bool IsEmpty() const { return Count() == 0; }

  // Takes every item out and returns them oldest first.
  std::vector<T> Clear() {
    std::lock_guard<std::mutex> guard(mutex_);
    std::vector<T> out(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
    items_.clear();
    return out;
  }
  // Appends the items in their order (no limit applies).
  void EnqueueAll(std::vector<T> items) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (T& item : items) items_.push_back(std::move(item));
  }
  // Removes the first item equal to `item`, keeping the order of the rest.
  bool Remove(const T& item) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (*it == item) {
        items_.erase(it);
        return true;
      }
    }
    return false;
  }
  // Removes every item for which `pred` holds; returns how many went.
  template <class Pred>
  size_t RemoveWhere(Pred&& pred) {
    std::lock_guard<std::mutex> guard(mutex_);
    size_t before = items_.size();
    std::erase_if(items_, pred);
    return before - items_.size();
  }
  // A copy of the items, oldest first (the queue is unchanged).
  std::vector<T> Snapshot() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return std::vector<T>(items_.begin(), items_.end());
  }

 protected:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};

}  // namespace kovrin
