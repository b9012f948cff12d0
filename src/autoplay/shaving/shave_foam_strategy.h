#pragma once
// ShaveFoamStrategy: plays the beard shave: it lathers the stubble with the shaving brush
// (PaintSweep), then shaves the foam off with the razor the brush hands over to.
#include "autoplay/action_strategy.h"

namespace rp {

class ShaveFoamStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
