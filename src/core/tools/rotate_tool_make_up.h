#pragma once
// RotateToolMakeUp: tilts the tool by its horizontal place in the view while a finger is
// down: upright at the camera's x, leaning by maxRotate at the right edge of the view and
// by -maxRotate at the left. It drives the tool it belongs to (the nearest Tool at or
// above it).
#include "engine/component.h"

namespace rp {

class RotateToolMakeUp : public Component {
 public:
  float deltaX = 0;     // tool x minus camera x, last measured
  float maxRotate = 0;  // degrees at the view's edge; authored 4 times larger

  // Takes a quarter of the authored lean.
  void Awake() override;
  void Update() override;
};

}  // namespace rp
