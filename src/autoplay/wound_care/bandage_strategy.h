#pragma once
// BandageStrategy: plays the scar. The player sticks the bandage onto the scar and peels it
// off.
#include "autoplay/action_strategy.h"

namespace rp {

class BandageStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
