#pragma once
// SkinMaskStrategy: plays the sheet mask. The box opens by itself and brings out the
// brush; once the brush has flown in with its pass live, the player sweeps it over the face
// (PaintSweep) until the brush flies out, then peels the dried mask off (PagePeel).
#include "autoplay/action_strategy.h"

namespace rp {

class SkinMaskStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;
};

}  // namespace rp
