/*
 * Puts an action into its scheduler's queue and takes it out again on cancel.
 */
#include "sdk/core/actions/k_action.h"

#include "sdk/core/actions/k_action_scheduler.h"

namespace kovrin {

void KAction::Schedule() { scheduler_.ActionQueue().Enqueue(shared_from_this()); }

void KAction::Cancel() {
  // Set before the removal, so a pump that has already dequeued the action can still see the flag
  // and drop it.
  cancelled_ = true;
  scheduler_.ActionQueue().Remove(shared_from_this());
}

}  // namespace kovrin
