/*
 * Runs the callback and records how it ended, for other threads to read.
 */
#include "sdk/core/actions/unit_action.h"

namespace kovrin {

std::exception_ptr UnitAction::Exception() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return exception_;
}

void UnitAction::Invoke() {
  if (cancelled_) return;
  try {
    action_();
    isDone_ = true;
  } catch (...) {
    // An exception_ptr is not atomic, so this write and Exception share the mutex; isDone_ is
    // atomic and needs none.
    std::lock_guard<std::mutex> guard(mutex_);
    exception_ = std::current_exception();
  }
}

}  // namespace kovrin
