/*
 * Fills in the strategy table for the cleansing family, pairing each TypeOfAction with the
 * strategy class that plays it.
 */
#include "autoplay/cleansing/cleansing_play.h"

#include "autoplay/cleansing/foam_cleanser_strategy.h"
#include "autoplay/cleansing/moiture_strategy.h"
#include "autoplay/cleansing/shower_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddCleansingPlay(StrategyTable& table) {
  table.Add<FoamCleanserStrategy>(TypeOfAction::FoamCleanser);
  table.Add<MoitureStrategy>(TypeOfAction::Moiture);
  table.Add<ShowerStrategy>(TypeOfAction::Shower);
}

}  // namespace rp
