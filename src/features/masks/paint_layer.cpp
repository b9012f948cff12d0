#include "features/masks/paint_layer.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

void PaintLayer(SpriteRenderer& layer, ScratchMode mode) {
  if (ScratchCardCustom* surface = ScratchCardCustom::Instance())
    surface->SetDataFromGirl(&layer.gameObject(), layer.sprite, mode);
}

void PaintLayerShownAfter(Component& owner, SpriteRenderer& layer, ScratchMode mode, float showAfter) {
  PaintLayer(layer, mode);
  owner.engine().tweens().DelayedCall(
      showAfter,
      [target = Ref<SpriteRenderer>(&layer)] {
        if (SpriteRenderer* r = target.get()) r->color = Color::White();
      },
      &owner.lifeToken());
}

}  // namespace rp
