#pragma once
// SwipeHint: the hint that shows a stroke upwards. While it is on, its picture rises by
// `distance` units over `time` seconds, fading out as it goes, and starts again from its
// resting place; switched off it goes back to rest.
#include "engine/component.h"
#include "engine/math.h"

namespace rp {

class SwipeHint : public Component {
 public:
  float distance = 1.2f;  // world units of one rise
  float time = 0.9f;      // seconds of one rise

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 rest_;
};

}  // namespace rp
