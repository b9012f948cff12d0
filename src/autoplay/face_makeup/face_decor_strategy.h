#pragma once
// FaceDecorStrategy: plays the face decorations. The player taps one of the decorations on
// the list (which one comes from the run's seed); it is worn at once, and the done button
// that follows is the common buttons' business.
#include "autoplay/action_strategy.h"

namespace rp {

class FaceDecorStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
