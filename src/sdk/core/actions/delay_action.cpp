/*
 * Fixes the ready time once, at construction, so time spent waiting in the queue counts: a 250 ms
 * delay adds 250,000,000 ns to the clock reading.
 */
#include "sdk/core/actions/delay_action.h"

#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/time/k_clock.h"

namespace kovrin {

DelayAction::DelayAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction,
                         std::chrono::milliseconds delay)
    : ChainAction(scheduler, std::move(baseAction)),
      readyAtNanos_(scheduler.clock().MonotonicNanos() + std::chrono::nanoseconds(delay).count()) {}

bool DelayAction::CanInvoke() const {
  // The base's own gate is asked only once the delay has passed.
  return scheduler_.clock().MonotonicNanos() >= readyAtNanos_ && ChainAction::CanInvoke();
}

}  // namespace kovrin
