/*
 * Gathers the sprite layers under the loose hair once, then fades them out when the hair is taped
 * or switches the whole object off when a hairstyle is picked.
 */
#include "features/hair/hair_down.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/fade_layer.h"

namespace rp {

void HairDown::Awake() {
  for (SpriteRenderer* layer : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) layersHair.emplace_back(layer);
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Tape) return;
    doneObject = true;
    // After the fade the object is still active with transparent layers; ForceFinish is what
    // deactivates it.
    for (const Ref<SpriteRenderer>& layer : layersHair)
      if (SpriteRenderer* l = layer.get()) FadeLayer(engine().tweens(), *l, 0, kFadeTime);
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Hair) ForceFinish();
  });
}

void HairDown::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
