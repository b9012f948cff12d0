/*
 * Reveals the contour layer in one of two ways: through painting once the contour brush announces
 * itself, or at full white through ForceFinish, which also marks the object done.
 */
#include "features/face_makeup/face_contour.h"

#include "core/events/rx_manager.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/paint_layer.h"

namespace rp {

void FaceContour::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushFaceContour && sprite) PaintLayerShownAfter(*this, *sprite, ScratchMode::Restore, kLayerShowDelay);
  });
}

void FaceContour::ForceFinish() {
  if (SpriteRenderer* layer = sprite.get()) layer->color = Color::White();
  doneObject = true;
}

}  // namespace rp
