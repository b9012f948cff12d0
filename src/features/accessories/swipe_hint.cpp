/*
 * Runs two endless tweens while the hint is enabled, the rise on the transform and the fade on the
 * picture, both `time` long so that they restart together.
 */
#include "features/accessories/swipe_hint.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"

namespace rp {

void SwipeHint::Awake() { rest_ = transform().localPosition(); }

void SwipeHint::OnEnable() {
  TweenManager& tweens = engine().tweens();
  transform().SetLocalPosition(rest_);
  tweens.LocalMoveY(transform(), rest_.y + distance, time).SetEase(Ease::OutSine).SetLoops(-1).SetLink(lifeToken());
  if (SpriteRenderer* picture = gameObject().GetComponent<SpriteRenderer>()) {
    picture->color.a = 1;
    tweens
        .Value<float>(
            picture, [picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, 0, time,
            &picture->lifeToken())
        .SetEase(Ease::InQuad)
        .SetLoops(-1);
  }
}

void SwipeHint::OnDisable() {
  TweenManager& tweens = engine().tweens();
  // The rise and the fade have different targets, so each needs its own kill; a survivor would
  // keep overwriting the position or alpha restored here.
  tweens.Kill(&transform());
  if (SpriteRenderer* picture = gameObject().GetComponent<SpriteRenderer>()) {
    tweens.Kill(picture);
    picture->color.a = 1;
  }
  transform().SetLocalPosition(rest_);
}

}  // namespace rp
