#pragma once
// KAction: a unit of the SDK's background work. An action is scheduled into its
// scheduler's queue; the per-frame pump takes one action a frame, asks CanInvoke and
// either hands Invoke to a worker thread or puts the action back at the end of the queue.
// Actions are composed by wrapping: start actions do the work, chain actions put a gate
// in front of one (a delay, waiting for start-up, running on the main thread), end actions
// add repetition or a one-shot delay. A cancelled action never runs: Cancel takes it out
// of the queue and every Invoke checks the flag first. Always held by std::shared_ptr
// (the queue and the workers share it).
#include <atomic>
#include <exception>
#include <memory>

namespace kovrin {

class KActionScheduler;

class KAction : public std::enable_shared_from_this<KAction> {
 public:
  explicit KAction(KActionScheduler& scheduler) : scheduler_(scheduler) {}
  KAction(const KAction&) = delete;
  KAction& operator=(const KAction&) = delete;
  virtual ~KAction() = default;

  // The failure of the work, or null.
  virtual std::exception_ptr Exception() const = 0;
  // The work has run to its end without failing.
  virtual bool Done() const = 0;
  // Appends this action to the scheduler's queue (any thread).
  virtual void Schedule();
  // Takes it out of the queue and marks it cancelled (any thread).
  virtual void Cancel();
  // Runs the work on the calling thread.
  virtual void Invoke() = 0;
  // Whether the work may run now.
  virtual bool CanInvoke() const = 0;
  bool Cancelled() const { return cancelled_; }

 protected:
  KActionScheduler& scheduler_;
  std::atomic<bool> cancelled_{false};
};

}  // namespace kovrin
