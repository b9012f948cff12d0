#pragma once
// ShowerStrategy: plays the hair wash. The player takes the shower head and steers it onto
// the hair, where the hint shows; the spray does the rest.
#include "autoplay/action_strategy.h"

namespace rp {

class ShowerStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
