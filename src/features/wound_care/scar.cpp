/*
 * Keeps a scar untouchable until its bandage is announced, then swaps the scar for healed skin.
 */
#include "features/wound_care/scar.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"

namespace rp {

void Scar::Awake() {
  if (!_collider) _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    // The listener outlives the treatment, so doneObject keeps a later bandage from bringing back
    // the hint and trigger. Scratch bandages have another kind and are ignored.
    if (kind != TypeOfAction::Bandage || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
    if (Collider2D* c = _collider.get()) c->SetEnabled(true);
  });
}

void Scar::TreatMent() {
  doneObject = true;
  if (GameObject* scar = before.get()) scar->SetActive(false);
  if (GameObject* healed = after.get()) healed->SetActive(true);
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
}

}  // namespace rp
