/*
 * Binds the foundation kind to its strategy, the one entry this family adds.
 */
#include "autoplay/foundation/foundation_play.h"

#include "autoplay/foundation/foundation_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddFoundationPlay(StrategyTable& table) { table.Add<FoundationStrategy>(TypeOfAction::Foundation); }

}  // namespace rp
