#pragma once
// Removes its object a fixed time after the component is created (game time, so a paused
// game keeps it). The wait cannot be called off; an object destroyed earlier is left alone.
#include "engine/component.h"

namespace rp {

class DelayDestroy : public Component {
 public:
  // Seconds of game time before the object is destroyed.
  float timeDelay = 3;

  void Awake() override;
};

}  // namespace rp
