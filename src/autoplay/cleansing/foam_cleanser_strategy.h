#pragma once
// FoamCleanserStrategy: plays the cleansing. The player dabs the bottle onto each cream
// dot, rubs the hands back and forth across the face until the foam is complete, then
// wipes the foam off with the sponge (PaintSweep).
#include "autoplay/action_strategy.h"

namespace rp {

class FoamCleanserStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
