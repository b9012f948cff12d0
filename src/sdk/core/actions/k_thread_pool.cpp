/*
 * The workers share one queue under mutex_ and sleep on wake_ until there is a task or a stop.
 */
#include "sdk/core/actions/k_thread_pool.h"

#include "sdk/core/log/k_logger.h"

namespace kovrin {

KThreadPool::KThreadPool(int workers) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

KThreadPool::~KThreadPool() { Stop(); }

bool KThreadPool::Submit(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (stopping_) return false;
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

void KThreadPool::Stop() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Lets the destructor run after an explicit Stop without repeating the shutdown.
    if (stopping_ && workers_.empty()) return;
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  // Joined without holding mutex_, since a finishing worker needs it to lower running_ and to see
  // stopping_.
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  workers_.clear();
}

size_t KThreadPool::Pending() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return tasks_.size() + running_;
}

void KThreadPool::Work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
      // Raised under the same lock as the pop, so Pending does not miss a task between queued and
      // running.
      ++running_;
    }
    try {
      task();
    } catch (...) {
      CoreLogger().Warning("a worker task failed", std::current_exception());
    }
    std::lock_guard<std::mutex> guard(mutex_);
    --running_;
  }
}

}  // namespace kovrin
