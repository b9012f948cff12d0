/*
 * Holds the wet layers transparent and the trigger off until the shower arrives, then lets Appear
 * reveal the layers and disarm the trigger. Awake must run first, as it collects the layers and
 * the trigger that the other steps use.
 */
#include "features/hair/hair_wet.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/fade_layer.h"

namespace rp {

void HairWet::Awake() {
  for (SpriteRenderer* layer : gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
    // Sprites of the hint are left out; otherwise they would be made transparent here and the hint
    // would be invisible when shown.
    if (GameObject* hint = suggest.get(); hint && layer->transform().IsChildOf(&hint->transform())) continue;
    layer->color = Color{1, 1, 1, 0};
    layerHairWet.emplace_back(layer);
  }
  _collider = gameObject().GetComponentInChildren<Collider2D>(true);
  if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(false);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Shower || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
    if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(true);
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::Tape) gameObject().SetActive(false);
  });
}

void HairWet::Appear(float _time) {
  // Set even when the fade has yet to run, so another arrival of the shower does not bring back
  // the hint and the trigger.
  doneObject = true;
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(false);
  for (const Ref<SpriteRenderer>& layer : layerHairWet) {
    SpriteRenderer* l = layer.get();
    if (!l) continue;
    engine().tweens().Kill(l);
    // A time of 0 or less sets the layers opaque with no tween.
    if (_time <= 0) l->color = Color::White();
    else FadeLayer(engine().tweens(), *l, 1, _time);
  }
}

void HairWet::ForceFinish() { gameObject().SetActive(false); }

Transform& HairWet::GetTransform() {
  if (GameObject* hint = suggest.get()) return hint->transform();
  return transform();
}

}  // namespace rp
