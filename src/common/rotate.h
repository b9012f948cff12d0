#pragma once
// A constant spin about the y axis, 100 degrees per second of game time, starting from
// the object's rotation when the component starts.
#include "engine/component.h"
#include "engine/math.h"

namespace rp {

class Rotate : public Component {
 public:
  static constexpr float kDegreesPerSecond = 100.0f;

  // The Euler angles (degrees) applied every frame; taken from the object at Start.
  Vec3 angle;

  void Start() override;
  void Update() override;
};

}  // namespace rp
