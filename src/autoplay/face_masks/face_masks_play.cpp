/*
 * Maps the two face-mask kinds to their strategies; the table is the only thing it touches.
 */
#include "autoplay/face_masks/face_masks_play.h"

#include "autoplay/face_masks/eye_mask_strategy.h"
#include "autoplay/face_masks/skin_mask_strategy.h"
#include "autoplay/strategy_table.h"

namespace rp {

void AddFaceMasksPlay(StrategyTable& table) {
  table.Add<SkinMaskStrategy>(TypeOfAction::SkinMask);
  table.Add<EyeMaskStrategy>(TypeOfAction::EyeMask);
}

}  // namespace rp
