#pragma once
// Destroys its object a set time (game time) after each enabling. It destroys; it does
// not hand the object back to a pool. Disabling first calls the wait off.
#include "engine/component.h"
#include "engine/routine.h"

namespace rp {

class DeSpawnByTime : public Component {
 public:
  // Seconds of game time between enabling and destruction.
  float time = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitThenDestroy();

  RoutineHandle wait_;
};

}  // namespace rp
