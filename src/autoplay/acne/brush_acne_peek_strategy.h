#pragma once
// BrushAcnePeekStrategy: plays the nose strip. Once the brush has flown in and the strip
// is ready to paint, the player sweeps the brush over the strip (PaintSweep) until the
// brush flies out. Then it peels the used strip off (PagePeel).
#include "autoplay/action_strategy.h"

namespace rp {

class BrushAcnePeekStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
