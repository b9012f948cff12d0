/*
 * Runs a coroutine from one yield to the next and passes its owner what it yielded or threw.
 */
#include "sdk/core/sequences/seq_routine.h"

namespace kovrin {

SeqRoutine& SeqRoutine::operator=(SeqRoutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

SeqRoutine::~SeqRoutine() {
  if (handle_) handle_.destroy();
}

bool SeqRoutine::Advance() {
  if (Ended()) return false;
  handle_.resume();
  // Moving the error out of the promise makes the rethrow happen once; by then the coroutine has
  // already finished.
  if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  return !handle_.done();
}

SeqYield SeqRoutine::TakeYield() { return std::exchange(handle_.promise().value, KNextFrame{}); }

}  // namespace kovrin
