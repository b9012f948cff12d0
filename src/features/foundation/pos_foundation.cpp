/*
 * Switches the hint and the drop picture of one point as the foundation tools come and go;
 * doneObject, set by Cream or ForceFinish, stops a later arrival of the bottle from showing the
 * hint again.
 */
#include "features/foundation/pos_foundation.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void PosFoundation::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Foundation || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::ApplyFoundation) return;
    // Clears the alpha alone and leaves the point active, so Creamed still answers true.
    if (SpriteRenderer* drop = cream.get()) drop->color.a = 0;
  });
}

void PosFoundation::Cream() {
  doneObject = true;
  if (SpriteRenderer* drop = cream.get()) drop->color = Color::White();
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
}

void PosFoundation::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
