/*
 * Runs one tween's clock and turns time into eased progress. Advance adds time, starts the tween
 * once the delay is over, shows a state through Goto and finishes it when time is up; Complete
 * takes the same path straight to the end. Callbacks can kill the tween midway, which is why both
 * test finished() again after Goto.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rp {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

float Tween::ActiveDuration() {
  float d = LoopDuration();
  if (d <= 0) return 0;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return d * float(std::max(1, loops_));
}

bool Tween::LinksAlive() const {
  // An empty weak_ptr also counts as expired, so the flag separates never tied from gone.
  if (hasTargetLife_ && targetLife_.expired()) return false;
  if (hasLink_ && link_.expired()) return false;
  return true;
}

void Tween::TieTargetTo(const LifeToken& token) {
  targetLife_ = token.Watch();
  hasTargetLife_ = true;
}

void Tween::Advance(float dt) {
  if (finished()) return;
  elapsed_ += dt;
  if (elapsed_ < delay_) return;
  busy_ = true;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  const float total = ActiveDuration();
  const float u = std::min(elapsed_ - delay_, total);
  Goto(u);
  busy_ = false;
  if (finished()) return;
  if (completeRequested_) {
    Complete();
  } else if (u >= total) {
    completed_ = true;
    FireComplete();
  }
}

void Tween::Complete() {
  if (finished()) return;
  if (busy_) {
    completeRequested_ = true;
    return;
  }
  busy_ = true;
  completeRequested_ = false;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  float end = ActiveDuration();
  if (std::isinf(end)) {
    const float d = LoopDuration();
    const float u = std::max(0.0f, elapsed_ - delay_);
    // With d = 2 and 5 seconds played, the loop in progress ends at 6; before any play the end is
    // 2.
    end = d * std::max(1.0f, std::ceil(u / d));
  }
  Goto(end);
  busy_ = false;
  if (finished()) return;
  completed_ = true;
  FireComplete();
}

void Tween::Goto(float u) {
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  Render(u);
  if (onUpdate_ && !killed_) onUpdate_();
}

void Tween::FireComplete() {
  if (onComplete_) onComplete_();
}

void Tween::Render(float u) { Apply(EvaluateEase(ease_, LoopProgress(u))); }

float Tween::LoopProgress(float u) {
  const float d = LoopDuration();
  if (d <= 0) return 1;
  if (u <= 0) return 0;
  if (u <= d) return u / d;  // the first loop: most tweens never leave it
  // Taking ceil minus one keeps u = 2d in the second loop, at its end, so Yoyo shows the start
  // value there.
  float loop = std::ceil(u / d) - 1;
  if (loops_ > 0) loop = std::min(loop, float(loops_ - 1));
  const float f = std::clamp((u - loop * d) / d, 0.0f, 1.0f);
  const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0f) == 1.0f;
  return backwards ? 1 - f : f;
}

}  // namespace rp
