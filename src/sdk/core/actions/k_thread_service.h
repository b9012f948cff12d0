#pragma once
// KThreadService: knows the main thread and runs the main-thread actions queued from
// other threads, at most one a frame. It records the main thread when the SDK starts and
// again whenever the game continues (it is the host's pioneer service).
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "sdk/core/containers/k_queue.h"
#include "sdk/core/host/i_pioneer_service.h"

namespace kovrin {

class MainThreadAction;

class KThreadService : public IPioneerService {
 public:
  // Records the calling thread as the main thread.
  void RecordMainThread();
  std::optional<std::thread::id> MainThreadId() const;
  bool IsMainThread() const;
  KQueue<std::shared_ptr<MainThreadAction>>& MainThreadActions() { return actions_; }
  // One frame (main thread): runs the next queued main-thread action, if any.
  void Pump();
  void OnPreContinue() override { RecordMainThread(); }

 private:
  mutable std::mutex mutex_;
  std::optional<std::thread::id> mainThread_;
  KQueue<std::shared_ptr<MainThreadAction>> actions_;
};

}  // namespace kovrin
