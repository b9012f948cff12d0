#pragma once
// TapeStrategy: plays the hair band. Once the band has flown in the player takes it and
// steers it onto its place on the head (where the hint shows) until it is put on.
#include "autoplay/action_strategy.h"

namespace rp {

class TapeStrategy : public ActionStrategy {
 public:
  static constexpr float kTolerance = 0.05f;  // world units from the band's place

  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
