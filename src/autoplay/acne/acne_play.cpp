/*
 * Registers two strategies by action kind, so that the table can make the right one for an action.
 */
#include "autoplay/acne/acne_play.h"

#include "autoplay/acne/brush_acne_peek_strategy.h"
#include "autoplay/acne/stick_acne_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddAcnePlay(StrategyTable& table) {
  table.Add<StickAcneStrategy>(TypeOfAction::StickAcne);
  table.Add<BrushAcnePeekStrategy>(TypeOfAction::BrushAcnePeek);
}

}  // namespace rp
