#pragma once
// KActionScheduler: the queue of scheduled actions and the pump that starts them. Each
// frame the pump takes at most one action from the head: a cancelled one is dropped, one
// that may run is handed to a worker thread (it runs there, not in this frame), any other
// goes back to the tail. So at most one action starts per frame, and a waiting action is
// asked again about once per queue length in frames. The clock is the one delays and
// repeats measure against.
#include <memory>

#include "sdk/core/actions/k_thread_pool.h"
#include "sdk/core/containers/k_queue.h"

namespace kovrin {

class KAction;
class KClock;

class KActionScheduler {
 public:
  KActionScheduler(const KClock& clock, int workers);
  KActionScheduler(const KActionScheduler&) = delete;
  KActionScheduler& operator=(const KActionScheduler&) = delete;

  KQueue<std::shared_ptr<KAction>>& ActionQueue() { return queue_; }
  const KClock& clock() const { return clock_; }
  // One frame's pump (main thread).
  void Pump();
  // Ends the workers: running actions finish, queued ones stay unrun.
  void Stop() { pool_.Stop(); }
  // Actions handed to workers and not finished yet.
  size_t Running() const { return pool_.Pending(); }

 private:
  const KClock& clock_;
  KQueue<std::shared_ptr<KAction>> queue_;
  KThreadPool pool_;
};

}  // namespace kovrin
