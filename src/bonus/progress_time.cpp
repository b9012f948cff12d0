/*
 * Runs the countdown as one routine held in run_; starting, resetting or stopping cancels that
 * routine first, so two countdowns never drain the same bar.
 */
#include "bonus/progress_time.h"

#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/ui_image.h"

namespace rp {

void ProgressTime::OnEnable() { isFirstTurn = true; }

void ProgressTime::CountTimeBar() {
  run_.Stop();
  const float length = isFirstTurn ? firstTurnSeconds : seconds;
  isFirstTurn = false;
  run_ = engine().routines().Start(*this, Count(length));
}

void ProgressTime::StopCountTime() { run_.Stop(); }

void ProgressTime::ResetBar() {
  run_.Stop();
  if (UiImage* bar = barFill.get()) bar->fillAmount = 1;
}

Routine ProgressTime::Count(float _length) {
  float elapsed = 0;
  while (true) {
    // Tested before the frame's time is added, so the bar is drawn at its last value before
    // doneEndTime runs; a length of 0 still takes one frame.
    if (elapsed > _length) {
      FeedbackHook::Of(engine()).VibrationLight();
      if (doneEndTime) doneEndTime();
      co_return;
    }
    elapsed += engine().time().deltaTime;
    if (UiImage* bar = barFill.get()) bar->fillAmount = _length > 0 ? 1 - elapsed / _length : 0;
    co_await EndOfFrame{};
  }
}

}  // namespace rp
