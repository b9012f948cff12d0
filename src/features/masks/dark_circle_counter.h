#pragma once
// DarkCircleCounter: how many eye patches have been started in the current makeover (0
// before the first). The dark-circle coordinator of the face-mask feature raises it as each
// patch heads for its eye and resets it when it comes up; the eye-patch peel overlays read
// it to know whose patch is being peeled (1: the right eye, 2: the left eye). One per engine.
#include "engine/engine.h"

namespace rp {

class DarkCircleCounter {
 public:
  // The engine's counter.
  static DarkCircleCounter& Of(Engine& engine) { return engine.Service<DarkCircleCounter>(); }

  int cntComplete = 0;
};

}  // namespace rp
