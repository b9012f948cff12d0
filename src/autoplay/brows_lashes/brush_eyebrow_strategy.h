#pragma once
// BrushEyebrowStrategy: plays the new brows. The player taps a brow on the list and
// confirms it, then paints each brow in as the brush comes to it (PaintSweep), the brow
// the camera shows first, then the other. The final pick is the common done button's.
#include "autoplay/action_strategy.h"

namespace rp {

class BrushEyebrowStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
