/*
 * Fills the table for the face-makeup kinds: five share the brush strategy and differ in whether
 * it makes picks, while the decorations have a strategy of their own. Each factory captures its
 * kind by value, so it does not depend on the loop variable.
 */
#include "autoplay/face_makeup/face_makeup_play.h"

#include <memory>

#include "autoplay/brush_action_strategy.h"
#include "autoplay/face_makeup/face_decor_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddFaceMakeupPlay(StrategyTable& table) {
  using Picks = BrushActionStrategy::Picks;
  for (TypeOfAction kind : {TypeOfAction::FaceBlush, TypeOfAction::Lip})
    table.Add(kind, [kind] { return std::make_unique<BrushActionStrategy>(kind, Picks::FirstAndFinal); });
  for (TypeOfAction kind : {TypeOfAction::BrushFaceContour, TypeOfAction::BrushNoseContour, TypeOfAction::BrushNoseHighLight})
    table.Add(kind, [kind] { return std::make_unique<BrushActionStrategy>(kind, Picks::None); });
  table.Add<FaceDecorStrategy>(TypeOfAction::FaceDecor);
}

}  // namespace rp
