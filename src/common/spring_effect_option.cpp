/*
 * Steps the spring each frame and writes its displacement into the scale, while a separate routine
 * keeps overwriting that displacement.
 */
#include "common/spring_effect_option.h"

#include "engine/engine.h"
#include "engine/transform.h"

namespace rp {

void SpringEffectOption::Update() {
  SpringFeel::CalcDampedSpringMotionParams(tDamped, engine().time().deltaTime, frequency, dampingRatio);
  SpringFeel::UpdateDampedSpringMotion(currentPos, vel, 0, tDamped);
  // A displacement of 0.03 gives the scale (0.97, 1.03, 1).
  transform().SetLocalScale({1 - currentPos, 1 + currentPos, 1});
}

void SpringEffectOption::MakeEffect() {
  kickRoutine_.Stop();
  kickRoutine_ = engine().routines().Start(*this, Kicks());
}

void SpringEffectOption::OnDisable() { kickRoutine_.Stop(); }

Routine SpringEffectOption::Kicks() {
  for (;;) {
    for (int i = 0; i < kKickFrames; ++i) {
      co_await EndOfFrame{};
      // Only the displacement is set; the velocity carries over from the spring's last step.
      currentPos = kKick;
    }
    co_await Seconds{kKickInterval};
  }
}

}  // namespace rp
