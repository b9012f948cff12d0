/*
 * Routes the brush-done event and the restore of a resumed level through one call, so both leave
 * the same inactive object.
 */
#include "features/face_masks/face_after_skin_mask.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"

namespace rp {

void FaceAfterSkinMask::Awake() {
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushMask) ForceFinish();
  });
}

void FaceAfterSkinMask::ForceFinish() { gameObject().SetActive(false); }

}  // namespace rp
