#pragma once
// LogSendService: the queue of wrapped messages and its sending. The queue keeps at most
// 101 wrappers (the oldest goes first); every 15 s (after the end of the previous run, on
// a worker) the whole queue goes out as one batch, and what was sent, or refused for good,
// leaves the queue by identity, so messages queued while a batch is in flight stay for the
// next one, and nothing is deleted unsent or sent twice. When the game stops the queue is
// saved to the data pool under "Request_Queue"; when it continues (and when the service
// is made) the saved wrappers come back in order and the key is set to null. A batch that
// was in flight while the game stopped is taken out of the saved list when it arrives.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/analytics/data_wrapper.h"
#include "sdk/core/containers/k_limit_queue.h"
#include "sdk/core/host/k_subscription.h"

namespace kovrin {

class KAnalytics;

class LogSendService {
 public:
  static constexpr const char* kRequestQueueKey = "Request_Queue";
  static constexpr size_t kQueueLimit = 100;
  static constexpr std::chrono::seconds kFlushPeriod{15};

  // Makes the queue, schedules the flush, restores saved wrappers and follows game stop
  // and continue.
  explicit LogSendService(KAnalytics& analytics);
  LogSendService(const LogSendService&) = delete;
  LogSendService& operator=(const LogSendService&) = delete;

  // The only way into the queue.
  void Enqueue(std::shared_ptr<const DataWrapper> wrapper);
  // Sends the queue as one batch (a worker; blocking). One flush runs at a time: a second
  // waits, then sends what the first left.
  void FlushQueue();
  // Game stop: the queue moves into the data pool.
  void SaveRequest();
  // Game continue: saved wrappers come back into the queue.
  void LoadRequests();

  std::vector<std::shared_ptr<const DataWrapper>> Queued() const { return waitingQueue_.Snapshot(); }
  // Flushes that have run to their end so far.
  int Flushes() const { return flushes_; }

 private:
  // Takes sent wrappers out of the queue and the saved list.
  void Forget(const std::vector<std::shared_ptr<const DataWrapper>>& sent);
  void StoreParked();  // under mutex_

  KAnalytics& analytics_;
  KLimitQueue<std::shared_ptr<const DataWrapper>> waitingQueue_{kQueueLimit};
  std::mutex flushMutex_;
  std::mutex mutex_;  // orders saving, restoring and forgetting
  std::vector<std::shared_ptr<const DataWrapper>> parked_;  // saved at the last stop, not restored yet
  std::atomic<int> flushes_{0};
  KSubscription onStop_, onContinue_;
};

}  // namespace kovrin
