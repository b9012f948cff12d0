#pragma once
// CleaningForcepStrategy: plays the scratch. The player steers the swab onto the scratch and
// rubs it there, a little back and forth, until the cotton is red and the forceps leave;
// then sticks the bandage they bring onto the scratch and peels it off.
#include "autoplay/action_strategy.h"

namespace rp {

class CleaningForcepStrategy : public ActionStrategy {
 public:
  static constexpr float kRub = 0.25f;  // world units of the swab's rub either side
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
