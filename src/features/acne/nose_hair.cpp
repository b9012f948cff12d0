/*
 * Takes one nose hair from waiting to gone. The scissors' announcement on ActiveTool arms the hint
 * and trigger, Cutting sets `cut_` and starts the fade, and the end of the fade runs EndCut, which
 * leaves the last step to ForceFinish. Both `cut_` and doneObject are tested before arming and
 * before cutting, so a hair already cut or finished ignores a second announcement.
 */
#include "features/acne/nose_hair.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/masks/fade_layer.h"

namespace rp {

void NoseHair::Awake() {
  _collider = gameObject().GetComponent<CircleCollider2D>();
  if (CircleCollider2D* trigger = _collider.get()) trigger->SetEnabled(false);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Scissors || cut_ || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
    if (CircleCollider2D* trigger = _collider.get()) trigger->SetEnabled(true);
  });
}

void NoseHair::Cutting() {
  if (cut_ || doneObject) return;
  cut_ = true;
  if (ParticleEmitter* bits = effect.get()) {
    bits->gameObject().SetActive(true);
    bits->Play();
  }
  if (CircleCollider2D* trigger = _collider.get()) trigger->SetEnabled(false);
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  if (SpriteRenderer* hair = sprite.get()) {
    // The callback keeps a Ref and looks the hair up again when the fade ends, since the object
    // may have gone during those timeCut seconds.
    FadeLayer(engine().tweens(), *hair, 0, timeCut).OnComplete([self = Ref<NoseHair>(this)] {
      if (NoseHair* h = self.get()) h->EndCut();
    });
  } else {
    // With no picture there is nothing to fade, so the cut ends within this same call.
    EndCut();
  }
}

void NoseHair::EndCut() {
  if (ParticleEmitter* bits = effect.get()) {
    bits->Stop();
    bits->gameObject().SetActive(false);
  }
  ForceFinish();
}

void NoseHair::ForceFinish() {
  doneObject = true;
  gameObject().SetActive(false);
}

Transform& NoseHair::GetTransform() {
  if (GameObject* point = posCut.get()) return point->transform();
  return transform();
}

}  // namespace rp
