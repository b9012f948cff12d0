/*
 * Sets a start time at construction and lets the base run from then on; nothing here queues the
 * action again, so one Schedule gives at most one run.
 */
#include "sdk/core/actions/schedule_action.h"

#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/time/k_clock.h"

namespace kovrin {

ScheduleAction::ScheduleAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction,
                               std::chrono::milliseconds delay)
    : EndAction(scheduler, std::move(baseAction)),
      invokableAtNanos_(scheduler.clock().MonotonicNanos() + std::chrono::nanoseconds(delay).count()) {}

bool ScheduleAction::CanInvoke() const {
  // Once cancelled this stays false, whatever the clock says.
  return !cancelled_ && scheduler_.clock().MonotonicNanos() >= invokableAtNanos_ && EndAction::CanInvoke();
}

}  // namespace kovrin
