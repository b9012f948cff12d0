/*
 * Runs the base and then queues itself again with a later start time.
 */
#include "sdk/core/actions/repeat_action.h"

#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/time/k_clock.h"

namespace kovrin {

RepeatAction::RepeatAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction,
                           std::chrono::milliseconds period)
    : EndAction(scheduler, std::move(baseAction)),
      period_(period),
      invokableAtNanos_(scheduler.clock().MonotonicNanos()) {}

bool RepeatAction::CanInvoke() const {
  return !cancelled_ && scheduler_.clock().MonotonicNanos() >= invokableAtNanos_ && EndAction::CanInvoke();
}

void RepeatAction::Invoke() {
  if (cancelled_) return;
  baseAction_->Invoke();
  // Set before Schedule, or the pump could see the old time and start the next run at once. With a
  // 1000 ms period, a run ending at 5 s allows the next from 6 s.
  invokableAtNanos_ = scheduler_.clock().MonotonicNanos() + period_.count();
  // A cancel may have come during the run, when the action was not in the queue.
  if (!cancelled_) Schedule();
}

}  // namespace kovrin
