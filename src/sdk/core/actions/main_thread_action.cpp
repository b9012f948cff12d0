/*
 * Works in two passes: an Invoke on a worker only queues the action, and KThreadService::Pump
 * invokes it again on the main thread, where the base runs.
 */
#include "sdk/core/actions/main_thread_action.h"

#include "sdk/core/actions/k_thread_service.h"

namespace kovrin {

void MainThreadAction::Invoke() {
  if (cancelled_) return;
  if (threads_.IsMainThread()) {
    baseAction_->Invoke();
    return;
  }
  threads_.MainThreadActions().Enqueue(std::static_pointer_cast<MainThreadAction>(shared_from_this()));
}

}  // namespace kovrin
