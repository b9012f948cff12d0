/*
 * Registers one brush strategy for both kinds; each factory captures its kind by value, so it does
 * not depend on the loop variable.
 */
#include "autoplay/eye_shadow/eye_shadow_play.h"

#include <memory>

#include "autoplay/brush_action_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddEyeShadowPlay(StrategyTable& table) {
  for (TypeOfAction kind : {TypeOfAction::BrushEyeShadow, TypeOfAction::BrushEyeLiner})
    table.Add(kind, [kind] { return std::make_unique<BrushActionStrategy>(kind, BrushActionStrategy::Picks::FirstAndFinal); });
}

}  // namespace rp
