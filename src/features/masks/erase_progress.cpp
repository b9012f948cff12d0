/*
 * Step measures only on frames with a print and latches isCompleted at the mode's end value.
 */
#include "features/masks/erase_progress.h"

#include "features/masks/scratch_card.h"

namespace rp {

void EraseProgress::Step() {
  ScratchCard* card = Card.get();
  if (!card) return;
  // lastMode_ starts empty and so differs from any mode: the first Step also clears isCompleted.
  if (lastMode_ != card->mode()) {
    lastMode_ = card->mode();
    isCompleted = false;
  }
  if (!card->IsScratched || isCompleted) return;
  UpdateProgress();
  // The match is exact: 0.99 in Erase keeps measuring.
  const bool done = card->mode() == ScratchMode::Erase ? currentProgress == 1.0f : currentProgress == 0.0f;
  if (done) isCompleted = true;
}

void EraseProgress::UpdateProgress() {
  if (ScratchCard* card = Card.get()) currentProgress = card->Progress();
}

void EraseProgress::ResetProgress(float value) {
  currentProgress = value;
  isCompleted = false;
}

}  // namespace rp
