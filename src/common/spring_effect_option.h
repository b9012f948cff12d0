#pragma once
// Squash and stretch on a damped spring: the displacement makes the object taller and
// narrower (or the reverse) and settles back to scale (1, 1, 1). MakeEffect starts an
// endless series of kicks, one burst every 3 s, until the component is disabled.
#include "common/spring_feel.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace rp {

class SpringEffectOption : public Component {
 public:
  static constexpr float kKick = 0.03f;          // displacement set by each kick
  static constexpr int kKickFrames = 5;          // frames in a row that are kicked
  static constexpr float kKickInterval = 3.0f;   // seconds between bursts

  // The step coefficients, recomputed in place every frame.
  SpringFeel::tDampedSpringMotionParams tDamped;
  // Angular frequency, radians per second.
  float frequency = 15;
  float dampingRatio = 0.5f;
  // The spring's displacement and velocity.
  float currentPos = 0;
  float vel = 0;

  // Starts the kicks (a button's action in the editor); a running series starts over.
  void MakeEffect();
  // True while the kick series runs.
  bool kicking() const { return kickRoutine_.running(); }

  void Update() override;
  void OnDisable() override;

 private:
  Routine Kicks();

  RoutineHandle kickRoutine_;
};

}  // namespace rp
