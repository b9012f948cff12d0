/*
 * Adds up frame time while the counting flag is set; restarting discards the earlier total.
 */
#include "core/sequencer/time_play_controller.h"

namespace rp {

void TimePlayController::StartCountTimePlay() {
  timeplay = 0;
  isPlaying = true;
}

void TimePlayController::Update() {
  if (isPlaying) timeplay += engine().time().deltaTime;
}

}  // namespace rp
