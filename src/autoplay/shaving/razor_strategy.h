#pragma once
// RazorStrategy: plays the brow razor: it shaves each untidy brow off as the razor comes to
// it (PaintSweep), the brow the camera shows first, then the other.
#include "autoplay/action_strategy.h"

namespace rp {

class RazorStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
