/*
 * Runs an endless back-and-forth scale tween from enable to disable.
 */
#include "features/acne/pulse_scale.h"

#include "engine/engine.h"
#include "engine/game_object.h"

namespace rp {

void PulseScale::Awake() { baseScale_ = transform().localScale(); }

void PulseScale::OnEnable() {
  transform().SetLocalScale(baseScale_);
  // At the defaults an authored scale of 2 grows to 2.3 in 0.6 s, then shrinks back in 0.6 s.
  pulse_ = engine()
               .tweens()
               .Scale(transform(), baseScale_ * scaleTo, time)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo);
}

void PulseScale::OnDisable() {
  pulse_.Kill();
  transform().SetLocalScale(baseScale_);
}

}  // namespace rp
