/*
 * Ties the foam layer to two broadcasts: the massage progress drives its alpha, and the sponge's
 * arrival hands the layer over for erasing.
 */
#include "features/cleansing/cleanser_bubble.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/paint_layer.h"

namespace rp {

void CleanserBubble::Awake() {
  RxManager::FacialFoam().Subscribe(*this, [this](const float& v) { Foam(v); });
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    // Once ForceFinish has marked the foam done, a sponge announcing itself no longer starts a
    // wipe.
    if (kind == TypeOfAction::ClearFoam && !doneObject) Wipe();
  });
}

void CleanserBubble::Foam(float v) {
  if (SpriteRenderer* foam = sprite.get()) foam->color.a = v;
  // The bubbles are only switched on here, so a later, smaller v leaves them showing; at exactly
  // 0.5 they are still off.
  if (GameObject* bubbles = effectBubble.get(); bubbles && v > kBubblesFrom) bubbles->SetActive(true);
}

void CleanserBubble::Wipe() {
  if (GameObject* bubbles = effectBubble.get()) bubbles->SetActive(false);
  if (GameObject* hidden = disable.get()) hidden->SetActive(false);
  SpriteRenderer* foam = sprite.get();
  if (!foam) {
    Log().error("CleanserBubble on \"{}\": no foam layer (sprite) for the sponge to wipe", gameObject().name());
    return;
  }
  PaintLayer(*foam, ScratchMode::Erase);
}

void CleanserBubble::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
