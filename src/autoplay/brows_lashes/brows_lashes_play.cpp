#include "autoplay/brows_lashes/brows_lashes_play.h"

#include "autoplay/brows_lashes/brush_eyebrow_strategy.h"
#include "autoplay/brows_lashes/eye_lash_strategy.h"
#include "autoplay/brows_lashes/mascara_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddBrowsLashesPlay(StrategyTable& table) {
  table.Add<BrushEyebrowStrategy>(TypeOfAction::BrushEyebrow);
  table.Add<EyeLashStrategy>(TypeOfAction::EyeLash);
  table.Add<MascaraStrategy>(TypeOfAction::Mascara);
}

}  // namespace rp
