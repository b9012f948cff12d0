#pragma once
// FoundationStrategy: plays the foundation. The player drags the bottle onto each marked
// point (a drop falls on each), then pats the puff over the whole face (PaintSweep), whose
// sweeps pass over every drop, until the puff is done.
#include "autoplay/action_strategy.h"

namespace rp {

class FoundationStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
