/*
 * Starts the paint-in of the foundation layer when the puff arrives and hides the evened-out
 * object when it is done, or brings both to their finished state at once on a restore. Either
 * ending sets doneObject, which keeps a later ActiveTool from handing the layer to the paint
 * surface again.
 */
#include "features/foundation/face_after_foundation_cream.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/paint_layer.h"

namespace rp {

void FaceAfterFoundationCream::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::ApplyFoundation || doneObject) return;
    SpriteRenderer* layer = faceFoundation.get();
    if (!layer) {
      Log().error("FaceAfterFoundationCream on \"{}\": no foundation layer (faceFoundation) to pat out", gameObject().name());
      return;
    }
    PaintLayerShownAfter(*this, *layer, ScratchMode::Restore, kLayerShowDelay);
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::ApplyFoundation) return;
    doneObject = true;
    if (GameObject* evened = _diabled.get()) evened->SetActive(false);
  });
}

void FaceAfterFoundationCream::ForceFinish() {
  doneObject = true;
  // No puff paints the layer in on this path, so its color is set directly.
  if (SpriteRenderer* layer = faceFoundation.get()) layer->color = Color::White();
  if (GameObject* evened = _diabled.get()) evened->SetActive(false);
}

}  // namespace rp
