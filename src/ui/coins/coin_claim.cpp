/*
 * Animates one coin through chained tweens: it spreads from the burst's centre to its authored
 * place while growing, dives to the counter's origin, shrinks back, vibrates and is destroyed.
 * Position and scale are read before the first tween changes them, and started_ makes the sequence
 * run once.
 */
#include "ui/coins/coin_claim.h"

#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui/ui_image.h"

namespace rp {

void CoinClaim::OnEnable() {
  if (started_) return;
  started_ = true;
  if (!icon) icon = gameObject().GetComponent<UiImage>();
  UiImage* picture = icon.get();
  Transform& t = transform();
  Transform& pictureT = picture ? picture->transform() : t;
  endScale = pictureT.localScale().x;
  const Vec3 spreadPoint = t.position();
  t.SetLocalPosition({0, 0, 0});

  TweenManager& tweens = engine().tweens();
  if (picture) {
    // With an icon scale of 0.5 the fade starts at alpha 0.4 and the icon grows to 0.65.
    picture->color.a = 0.8f * endScale;
    tweens
        .Value<float>(picture, [picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; },
                      1.0f, 0.3f, &picture->lifeToken())
        .SetUnscaled();
  }
  tweens.Scale(pictureT, 1.3f * endScale, 0.3f).SetLink(lifeToken());

  // Out of the burst, into the counter's own space.
  if (Transform* burst = t.parent())
    if (Transform* counter = burst->parent()) t.SetParent(counter, true);
  Ref<CoinClaim> self(this);
  tweens.Move(t, spreadPoint, 0.5f).SetEase(Ease::OutQuart).SetUnscaled().SetLink(lifeToken()).OnComplete([self] {
    if (self) self->DiveIntoCounter();
  });
}

void CoinClaim::DiveIntoCounter() {
  Transform& t = transform();
  Ref<CoinClaim> self(this);
  // Once the coin is reparented to the counter, local zero is the counter's own origin.
  engine().tweens().LocalMove(t, {0, 0, 0}, 0.3f).SetEase(Ease::InQuart).SetLink(lifeToken()).OnComplete([self] {
    if (!self) return;
    UiImage* picture = self->icon.get();
    Transform& pictureT = picture ? picture->transform() : self->transform();
    // Returns to the scale recorded at the start; destroying the coin waits for this last tween.
    self->engine().tweens().Scale(pictureT, self->endScale, 0.1f).SetUnscaled().SetLink(self->lifeToken()).OnComplete(
        [self] {
          if (!self) return;
          FeedbackHook::Of(self->engine()).VibrationLight();
          self->engine().scene().Destroy(&self->gameObject());
        });
  });
}

}  // namespace rp
