/*
 * Registers the shaving strategies by action kind; a kind that already has a strategy keeps the
 * earlier one.
 */
#include "autoplay/shaving/shaving_play.h"

#include "autoplay/shaving/razor_strategy.h"
#include "autoplay/shaving/shave_foam_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddShavingPlay(StrategyTable& table) {
  table.Add<RazorStrategy>(TypeOfAction::Razor);
  table.Add<ShaveFoamStrategy>(TypeOfAction::ShaveFoam);
}

}  // namespace rp
