#pragma once
// VibrationLoop: the razors' steady buzz, a light tap every kInterval while it runs. It runs
// on its owner's routines, so it stops with the owner.
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"

namespace rp {

class Component;

class VibrationLoop {
 public:
  static constexpr float kInterval = 0.25f;  // seconds between taps

  // Starts tapping (a tap now, then every kInterval) unless it already runs.
  void Start(Component& owner);
  void Stop();
  bool running() const { return handle_.running(); }

 private:
  static Routine Buzz(Component& owner);

  RoutineHandle handle_;
};

}  // namespace rp
