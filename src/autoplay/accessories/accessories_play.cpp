/*
 * Fills the strategy table for the accessory actions.
 */
#include "autoplay/accessories/accessories_play.h"

#include <memory>

#include "autoplay/accessories/accessory_picks_strategy.h"
#include "autoplay/accessories/glasses_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddAccessoriesPlay(StrategyTable& table) {
  // Four kinds share one strategy class; each factory captures its kind by value, because it
  // outlives the loop variable.
  for (TypeOfAction kind : {TypeOfAction::Shirt, TypeOfAction::HeadAccessory, TypeOfAction::Earring, TypeOfAction::Necklace})
    table.Add(kind, [kind] { return std::make_unique<AccessoryPicksStrategy>(kind); });
  table.Add<GlassesStrategy>(TypeOfAction::Glasses);
}

}  // namespace rp
