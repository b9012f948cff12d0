/*
 * Decides on the pumping thread whether the next action may start and leaves the run itself to the
 * pool.
 */
#include "sdk/core/actions/k_action_scheduler.h"

#include "sdk/core/actions/k_action.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

KActionScheduler::KActionScheduler(const KClock& clock, int workers) : clock_(clock), pool_(workers) {}

void KActionScheduler::Pump() {
  std::optional<std::shared_ptr<KAction>> next = queue_.TryDequeue();
  if (!next) return;
  std::shared_ptr<KAction> action = std::move(*next);
  if (action->Cancelled()) return;
  bool ready = false;
  // A check that throws drops the action, which has already left the queue and is not put back.
  try {
    ready = action->CanInvoke();
  } catch (...) {
    CoreLogger().Warning("a scheduled action could not tell whether it may run; it was dropped",
                         std::current_exception());
    return;
  }
  if (!ready) {
    queue_.Enqueue(std::move(action));
    return;
  }
  pool_.Submit([action] {
    // Checked again because a cancel can land between this hand-over and the moment a worker gets
    // to the task.
    if (!action->Cancelled()) action->Invoke();
  });
}

}  // namespace kovrin
