#pragma once
// ScissorsStrategy: plays the nose-hair scissors. Once they have flown in the player takes
// them and steers the blades' tip onto the nearest nose hair that waits for them, holds
// still while the cut plays, and goes on to the next, until the scissors fly out.
#include "autoplay/action_strategy.h"
#include "engine/math.h"

namespace rp {

class NoseHair;

class ScissorsStrategy : public ActionStrategy {
 public:
  static constexpr float kTipTolerance = 0.04f;  // world units from the cutting point

  Routine Play(PlayContext& ctx) override;

 private:
  // The nose hair waiting for the scissors nearest to `from` (world), or null.
  static NoseHair* Nearest(PlayContext& ctx, Vec3 from);
};

}  // namespace rp
