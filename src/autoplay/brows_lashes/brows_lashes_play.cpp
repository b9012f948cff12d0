#include "autoplay/brows_lashes/brows_lashes_play.h"

#include "autoplay/brush_action_strategy.h"
#include "autoplay/brows_lashes/eye_lash_strategy.h"
#include "autoplay/brows_lashes/mascara_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddBrowsLashesPlay(StrategyTable& table) {
  // The brows are painted like every makeup brush: a colour, its layers, a final pick.
  table.Add(TypeOfAction::BrushEyebrow,
            [] { return std::make_unique<BrushActionStrategy>(TypeOfAction::BrushEyebrow, BrushActionStrategy::Picks::FirstAndFinal); });
  table.Add<EyeLashStrategy>(TypeOfAction::EyeLash);
  table.Add<MascaraStrategy>(TypeOfAction::Mascara);
}

}  // namespace rp
