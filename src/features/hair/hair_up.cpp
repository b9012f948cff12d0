/*
 * Keeps the taped-up hair transparent until the band is on, then fades it in, or shows it at once
 * for a restore; a hairstyle pick switches the object off.
 */
#include "features/hair/hair_up.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/fade_layer.h"

namespace rp {

void HairUp::Awake() {
  sprite = gameObject().GetComponent<SpriteRenderer>();
  // White with alpha 0, so fading needs to change only the alpha.
  if (SpriteRenderer* layer = sprite.get()) layer->color = Color{1, 1, 1, 0};
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Tape) return;
    doneObject = true;
    if (SpriteRenderer* layer = sprite.get()) FadeLayer(engine().tweens(), *layer, 1, kFadeTime);
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Hair) gameObject().SetActive(false);
  });
}

void HairUp::ForceFinish() {
  doneObject = true;
  if (SpriteRenderer* layer = sprite.get()) {
    // Stops a running fade first, so it cannot overwrite the opaque colour set next.
    engine().tweens().Kill(layer);
    layer->color = Color::White();
  }
}

}  // namespace rp
