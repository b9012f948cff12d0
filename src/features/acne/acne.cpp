/*
 * Drives one pimple through its treatment by fading and moving stacked layers. The status gates
 * the order: PusOut needs pus, PusEnd needs pusOut, and both do nothing otherwise. The tools check
 * the same conditions before they count a pimple, so their counts and the pimple's state agree.
 * ActiveTool arrivals only affect the hint.
 */
#include "features/acne/acne.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/masks/fade_layer.h"

namespace rp {

namespace {

constexpr float kQuickFade = 0.25f;     // seconds of the short fades of a squeeze
constexpr float kPusAnimDelay = 0.25f;  // the pus wells up this long after the press
constexpr float kPusRise = 0.01f;       // world units the welling pus rises while squeezed

void Deactivate(const Ref<SpriteRenderer>& layer) {
  if (SpriteRenderer* r = layer.get()) r->gameObject().SetActive(false);
}

}  // namespace

void Acne::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::StickAcne || doneObject) return;
    const bool waits = lancetArrived_ ? currentStatus == StatusAcne::pusOut : currentStatus == StatusAcne::pus;
    // Set after `waits` is worked out; set earlier, the lancet's own arrival would be judged as
    // the loop's and untouched pimples would lose their hint.
    lancetArrived_ = true;
    ShowSuggest(waits);
  });
}

void Acne::ShowSuggest(bool _on) {
  if (GameObject* hint = suggest.get()) hint->SetActive(_on);
}

void Acne::PusOut() {
  if (!CheckCanPusout()) return;
  FeedbackHook::Of(engine()).VibrationLight();
  // The status changes before the fade starts, so a second call during the fade already fails the
  // check.
  currentStatus = StatusAcne::pusOut;
  ShowSuggest(false);
  if (SpriteRenderer* open = pusOut.get()) FadeLayer(engine().tweens(), *open, 1, duration);
}

void Acne::PusAnim() {
  ShowSuggest(false);
  FeedbackHook::Of(engine()).VibrationLight();
  if (SpriteRenderer* anim = pusAnim.get()) FadeLayer(engine().tweens(), *anim, 1, duration).SetDelay(kPusAnimDelay);
}

void Acne::PusEnd() {
  if (!CheckCanPusEnd()) return;
  currentStatus = StatusAcne::pusEnd;
  TweenManager& tweens = engine().tweens();
  if (SpriteRenderer* open = pusOut.get()) FadeLayer(tweens, *open, 0, kQuickFade);
  // The opened pimple fades first and the rest follows. With the default duration of 0.5 the wait
  // is 0.25 s, equal to kQuickFade, so the next fades begin just as the first ends.
  const float wait = duration * 0.5f;
  if (SpriteRenderer* anim = pusAnim.get()) {
    // The welling layer may still be fading in from the press; the squeeze takes over.
    tweens.Kill(anim);
    tweens.MoveY(anim->transform(), anim->transform().position().y + kPusRise, duration).SetDelay(wait);
    FadeLayer(tweens, *anim, 0, kQuickFade).SetDelay(wait);
  }
  if (SpriteMask* mask = spriteMaskPusEnd.get()) tweens.LocalMoveY(mask->transform(), heightMask, duration).SetDelay(wait);
  if (SpriteRenderer* before = pus.get()) FadeLayer(tweens, *before, 0, kQuickFade).SetDelay(wait);
  if (SpriteRenderer* healed = pusDone.get()) FadeLayer(tweens, *healed, 1, kQuickFade).SetDelay(wait);
}

void Acne::Hide() {
  Deactivate(pusOut);
  Deactivate(pusAnim);
  Deactivate(pusEnd);
  Deactivate(pus);
  ShowSuggest(false);
  // Later StickAcne arrivals now leave the hint off. currentStatus is not changed here, so it
  // still tells how far the treatment had come.
  doneObject = true;
}

Transform& Acne::GetTransform() { return transform(); }

}  // namespace rp
