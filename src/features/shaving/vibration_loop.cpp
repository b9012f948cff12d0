/*
 * Repeats a light vibration in an endless routine that runs until Stop or its owner ends it.
 */
#include "features/shaving/vibration_loop.h"

#include "core/flow/feedback_hook.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/routine.h"

namespace rp {

void VibrationLoop::Start(Component& owner) {
  // A repeated Start leaves the running routine and its rhythm alone, so taps do not double up.
  if (running()) return;
  handle_ = owner.engine().routines().Start(owner, Buzz(owner));
}

void VibrationLoop::Stop() { handle_.Stop(); }

Routine VibrationLoop::Buzz(Component& owner) {
  for (;;) {
    FeedbackHook::Of(owner.engine()).VibrationLight();
    co_await Seconds{kInterval};
  }
}

}  // namespace rp
