/*
 * Registers the wound-care strategies by action kind, so the table can create a new one for each
 * such action.
 */
#include "autoplay/wound_care/wound_care_play.h"

#include "autoplay/strategy_table.h"
#include "autoplay/wound_care/bandage_strategy.h"
#include "autoplay/wound_care/cleaning_forcep_strategy.h"

namespace rp {

void AddWoundCarePlay(StrategyTable& table) {
  table.Add<CleaningForcepStrategy>(TypeOfAction::CleaningForcep);
  table.Add<BandageStrategy>(TypeOfAction::Bandage);
}

}  // namespace rp
