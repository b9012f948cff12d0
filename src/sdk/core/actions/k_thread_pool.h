#pragma once
// KThreadPool: a fixed set of worker threads that run submitted work in order of
// submission. A task that throws is logged and the worker goes on. Stop (also run by the
// destructor) lets the running tasks end, drops those not started and joins the workers.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kovrin {

class KThreadPool {
 public:
  explicit KThreadPool(int workers);
  KThreadPool(const KThreadPool&) = delete;
  KThreadPool& operator=(const KThreadPool&) = delete;
  ~KThreadPool();

  // Queues `task`; false (and nothing runs) once stopped.
  bool Submit(std::function<void()> task);
  void Stop();
  // Tasks queued or running.
  size_t Pending() const;

 private:
  void Work();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> workers_;
  size_t running_ = 0;
  bool stopping_ = false;
};

}  // namespace kovrin
