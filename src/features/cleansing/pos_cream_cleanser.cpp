/*
 * Keeps one cleanser dot in step with the bottle and the hands: hint, then cream, then melting
 * away.
 */
#include "features/cleansing/pos_cream_cleanser.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void PosCreamCleanser::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::FoamCleanser || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
  });
  RxManager::FacialFoam().Subscribe(*this, [this](const float& v) { Foam(v); });
}

void PosCreamCleanser::Cream() {
  // This is also what Creamed reports, and it keeps the hint from coming back if the bottle
  // announces itself again.
  doneObject = true;
  if (SpriteRenderer* layer = cream.get()) layer->gameObject().SetActive(true);
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
}

void PosCreamCleanser::Foam(float v) {
  SpriteRenderer* layer = cream.get();
  if (!layer) return;
  // At v = 0.25 the layer has alpha 0.75.
  layer->color.a = 1 - v;
  if (v >= 1) layer->gameObject().SetActive(false);
}

}  // namespace rp
