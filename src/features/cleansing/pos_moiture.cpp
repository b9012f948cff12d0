/*
 * Keeps one moisturiser dot in step with the brush and the hands, and lets a restored level remove
 * it directly.
 */
#include "features/cleansing/pos_moiture.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void PosMoiture::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Moiture || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
  });
  RxManager::MoitureFoam().Subscribe(*this, [this](const float& v) { Foam(v); });
}

void PosMoiture::Cream() {
  doneObject = true;
  // The layer waits transparent rather than inactive, so the dab sets its colour, alpha included.
  if (SpriteRenderer* layer = cream.get()) layer->color = Color::White();
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
}

void PosMoiture::Foam(float v) {
  if (SpriteRenderer* layer = cream.get()) layer->color.a = 1 - v;
  // A full massage ends the same way as a restore, with the whole dot switched off, not just its
  // layer.
  if (v >= 1) ForceFinish();
}

void PosMoiture::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
