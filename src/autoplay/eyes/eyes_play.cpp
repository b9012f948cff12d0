/*
 * Binds the contact-lens kind to its strategy in the given table.
 */
#include "autoplay/eyes/eyes_play.h"

#include "autoplay/eyes/len_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddEyesPlay(StrategyTable& table) { table.Add<LenStrategy>(TypeOfAction::Len); }

}  // namespace rp
