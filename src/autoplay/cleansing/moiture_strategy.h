#pragma once
// MoitureStrategy: plays the moisturising. Once the cream box has given the brush its load,
// the player dabs the brush onto each moisturiser dot, then rubs the hands back and forth
// across the face until the cream is in.
#include "autoplay/action_strategy.h"

namespace rp {

class MoitureStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
