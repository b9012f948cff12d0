#pragma once
// EraseProgress: the meter of the paint surface. It keeps the last measured progress p (the
// mean mask value: 0 all shown, 1 all hidden) and stops measuring once the pass is
// complete: p exactly 1 in Erase or exactly 0 in Restore. The surface steps it at the end
// of each frame it works, after that frame's prints, so a tool's release check always
// reads the prints made so far. Measuring reads the mask's running sum: it costs nothing.
#include <optional>

#include "engine/component.h"
#include "engine/ref.h"
#include "features/masks/scratch_mode.h"

namespace rp {

class ScratchCard;

class EraseProgress : public Component {
 public:
  Ref<ScratchCard> Card;        // the surface measured
  float currentProgress = 0;    // the last measured p
  bool isCompleted = false;     // the pass is complete; nothing more is measured

  // The per-frame step: a changed surface mode clears isCompleted; a frame in which a print
  // landed measures, and a measure that reaches the mode's end marks the pass complete.
  void Step();
  // Measures now, whatever the state (used while a pass is being set up).
  void UpdateProgress();
  // Starts a new pass at `value` at once (0 for Erase, 1 for Restore), so no check of the
  // new pass ever reads the previous pass's progress.
  void ResetProgress(float value);

 private:
  std::optional<ScratchMode> lastMode_;
};

}  // namespace rp
