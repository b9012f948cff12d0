/*
 * Hands a sprite layer to the current ScratchCardCustom, optionally turning it white after a
 * delay.
 */
#include "features/masks/paint_layer.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

// With no surface instance the hand-over is silently skipped, yet PaintLayerShownAfter still shows
// the layer later.
void PaintLayer(SpriteRenderer& layer, ScratchMode mode) {
  if (ScratchCardCustom* surface = ScratchCardCustom::Instance())
    surface->SetDataFromGirl(&layer.gameObject(), layer.sprite, mode);
}

void PaintLayerShownAfter(Component& owner, SpriteRenderer& layer, ScratchMode mode, float showAfter,
                          std::function<void()> onShown) {
  PaintLayer(layer, mode);
  // The owner's life token bounds the wait, and the Ref lets the callback notice a layer destroyed
  // meanwhile.
  owner.engine().tweens().DelayedCall(
      showAfter,
      [target = Ref<SpriteRenderer>(&layer), onShown = std::move(onShown)] {
        SpriteRenderer* r = target.get();
        if (!r) return;
        r->color = Color::White();
        if (onShown) onShown();
      },
      &owner.lifeToken());
}

}  // namespace rp
