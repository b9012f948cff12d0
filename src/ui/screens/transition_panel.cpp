/*
 * Runs a change of screen behind a cover: the panel switches itself on, tweens the cover to
 * opaque, calls the callback, then tweens it clear and switches itself off. The fade and the
 * loading curtain use separate layers, and each hides the other's before it starts. When its layer
 * is missing, the callback runs at once, uncovered. During the loading curtain the logo's tweens
 * move only its position, while Update reads that position each frame and works out the tilt from
 * it.
 */
#include "ui/screens/transition_panel.h"

#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// A callback that runs at most once, however often the shared copy is called.
std::function<void()> Once(std::function<void()> fn) {
  // The function sits behind a shared pointer because std::function copies its captures; with a
  // plain capture each copy of the wrapper would have its own and could run it again.
  auto pending = std::make_shared<std::function<void()>>(std::move(fn));
  return [pending] {
    if (!*pending) return;
    // Emptied before the call, so a callback that leads back here finds nothing left to run.
    std::function<void()> run = std::move(*pending);
    *pending = nullptr;
    run();
  };
}

}  // namespace

void TransitionPanel::ActiveTransitionByFade(std::function<void()> callback) {
  gameObject().SetActive(true);
  if (CanvasGroup* curtain = group.get()) curtain->gameObject().SetActive(false);
  UiImage* layer = backgroundFade.get();
  std::function<void()> covered = Once(std::move(callback));
  if (!layer) {
    covered();
    gameObject().SetActive(false);
    return;
  }
  layer->gameObject().SetActive(true);
  layer->color.a = 0;
  TweenManager& tweens = engine().tweens();
  tweens.Kill(layer);
  Ref<TransitionPanel> self(this);
  auto alpha = [layer] { return layer->color.a; };
  auto setAlpha = [layer](float a) { layer->color.a = a; };
  // This tween follows game time: the layer is black after 1 s, the callback runs, and it is clear
  // again after 2 s.
  tweens.Value<float>(layer, alpha, setAlpha, 1.0f, kFadeDuration, &layer->lifeToken())
      .OnComplete([self, layer, alpha, setAlpha, covered] {
        covered();
        // The callback may have destroyed this panel, so it is checked again before use.
        if (!self) return;
        self->engine()
            .tweens()
            .Value<float>(layer, alpha, setAlpha, 0.0f, kFadeDuration, &layer->lifeToken())
            .OnComplete([self, layer] {
              if (!self) return;
              layer->gameObject().SetActive(false);
              self->gameObject().SetActive(false);
            });
      });
}

void TransitionPanel::ActiveTransitionByLoad(std::function<void()> callback) {
  gameObject().SetActive(true);
  if (UiImage* layer = backgroundFade.get()) layer->gameObject().SetActive(false);
  CanvasGroup* curtain = group.get();
  std::function<void()> covered = Once(std::move(callback));
  if (!curtain) {
    covered();
    gameObject().SetActive(false);
    return;
  }
  curtain->gameObject().SetActive(true);
  curtain->alpha = 0;
  TweenManager& tweens = engine().tweens();
  tweens.Kill(curtain);
  auto alpha = [curtain] { return curtain->alpha; };
  auto setAlpha = [curtain](float a) { curtain->alpha = a; };
  tweens.Value<float>(curtain, alpha, setAlpha, 1.0f, kCurtainFade, &curtain->lifeToken())
      .SetEase(Ease::OutQuad)
      .SetUnscaled();

  Ref<TransitionPanel> self(this);
  // The second half of the curtain, shared by the paths with and without a logo.
  auto finish = [self, curtain, alpha, setAlpha, covered] {
    covered();
    if (!self) return;
    self->engine()
        .tweens()
        .Value<float>(curtain, alpha, setAlpha, 0.0f, kCurtainFade, &curtain->lifeToken())
        .SetUnscaled()
        .OnComplete([self] {
          if (self) self->gameObject().SetActive(false);
        });
  };
  RectTransform* logo = rectLogo.get();
  if (!logo) {
    // Without a logo the curtain still stays for the time its slides would take: 0.5 + 0.5 + 0.5 =
    // 1.5 s.
    tweens.DelayedCall(kLogoSlide + kLogoHold + kLogoSlide, finish, &lifeToken());
    return;
  }
  tweens.Kill(logo);
  SetLogoX(-offset);
  // Starts the comparison in Update from the logo's new place, so its first step to the right
  // counts as motion.
  cacheVelo = -offset;
  auto x = [logo] { return logo->anchoredPosition().x; };
  auto setX = [this](float v) { SetLogoX(v); };
  tweens.Value<float>(logo, x, setX, 0.0f, kLogoSlide, &logo->lifeToken())
      .SetEase(Ease::OutQuad)
      .SetUnscaled()
      .OnComplete([self, logo, x, setX, finish] {
        if (!self) return;
        self->engine()
            .tweens()
            .Value<float>(logo, x, setX, self->offset, kLogoSlide, &logo->lifeToken())
            .SetDelay(kLogoHold)
            .OnComplete(finish);
      });
}

void TransitionPanel::Update() {
  RectTransform* logo = rectLogo.get();
  if (!logo) return;
  const float x = logo->anchoredPosition().x;
  // Only a growing x counts as motion: from -1500 to -1450 the target is 2 degrees, and while the
  // logo rests x is unchanged and the target is 0.
  currentTarget = x > cacheVelo ? veloRotate : 0.0f;
  cacheVelo = x;
  // The spring's coefficients depend on the frame's length, so they are worked out again each
  // frame.
  SpringFeel::CalcDampedSpringMotionParams(springPram, engine().time().unscaledDeltaTime, float(frequency),
                                           dampingRatio);
  // Tilt and velocity carry over between frames; with a damping ratio of 0.3, below 1, the logo
  // swings past its target before settling.
  SpringFeel::UpdateDampedSpringMotion(currentScale, velScale, currentTarget, springPram);
  logo->transform().SetLocalEulerAngles({0, 0, currentScale});
}

void TransitionPanel::SetLogoX(float x) {
  if (RectTransform* logo = rectLogo.get()) logo->SetAnchoredPosition({x, logo->anchoredPosition().y});
}

}  // namespace rp
