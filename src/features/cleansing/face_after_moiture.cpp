/*
 * Fades the dry layer out against the massage progress: v = 0.25 leaves alpha 0.75.
 */
#include "features/cleansing/face_after_moiture.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void FaceAfterMoiture::Awake() {
  RxManager::MoitureFoam().Subscribe(*this, [this](const float& v) {
    if (SpriteRenderer* layer = sprite.get()) layer->color.a = 1 - v;
  });
}

// Hides the layer's own object, not this component's, and marks the feature done.
void FaceAfterMoiture::ForceFinish() {
  doneObject = true;
  if (SpriteRenderer* layer = sprite.get()) layer->gameObject().SetActive(false);
}

}  // namespace rp
