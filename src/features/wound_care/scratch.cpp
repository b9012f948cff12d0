/*
 * Arms a scratch twice, once for the forceps and once for its bandage, and takes it off the face
 * after the second.
 */
#include "features/wound_care/scratch.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void Scratch::Awake() {
  if (!sprite) sprite = Ref<SpriteRenderer>(gameObject().GetComponentInChildren<SpriteRenderer>(true));
  if (!_collider) _collider = Ref<Collider2D>(gameObject().GetComponentInChildren<Collider2D>(true));
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if ((kind != TypeOfAction::CleaningForcep && kind != TypeOfAction::BandageScratch) || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
    if (Collider2D* c = _collider.get()) c->SetEnabled(true);
  });
}

// Leaves doneObject unset on purpose: the BandageScratch announcement must still pass the check in
// Awake and switch the hint and trigger on again.
void Scratch::Hide() {
  if (SpriteRenderer* picture = sprite.get()) picture->color = Color{1, 1, 1, kCleanedAlpha};
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
}

void Scratch::TreatMent() {
  doneObject = true;
  // The hint is a separate reference that need not sit under this object, so it is switched off by
  // itself.
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace rp
