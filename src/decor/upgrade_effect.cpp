/*
 * Throws child images out from the centre, fades them and hides the object. Awake records where
 * each image rests, and Play works from those records, so a burst can be repeated without the rest
 * places drifting.
 */
#include "decor/upgrade_effect.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/ui_image.h"

namespace rp {

void UpgradeEffect::Awake() {
  for (Transform* child : transform().children())
    if (UiImage* image = child->gameObject().GetComponent<UiImage>())
      sparks_.push_back({Ref<UiImage>(image), child->localPosition()});
}

void UpgradeEffect::Play() {
  gameObject().SetActive(true);
  TweenManager& tweens = engine().tweens();
  Ref<UpgradeEffect> self(this);
  for (size_t i = 0; i < sparks_.size(); ++i) {
    UiImage* image = sparks_[i].image.get();
    if (!image) continue;
    Transform& t = image->transform();
    // Tweens left from an earlier burst would go on driving the same position, scale and alpha, so
    // they are stopped before the reset below.
    tweens.Kill(&t);
    tweens.Kill(image);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({0, 0, 1});
    image->color.a = 1;
    tweens.LocalMove(t, sparks_[i].rest, kFlyTime).SetEase(Ease::OutQuad);
    tweens.Scale(t, 1.0f, kFlyTime * 0.6f).SetEase(Ease::OutBack);
    auto fade = tweens.Value<float>(image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; },
                                    0.0f, kFadeTime, &image->lifeToken());
    fade.SetDelay(kFlyTime);
    // The fades share one delay and length, ending 0.45 + 0.35 = 0.8 seconds in, so one callback
    // on the last sparkle is enough.
    if (i + 1 == sparks_.size())
      fade.OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
      });
  }
}

}  // namespace rp
