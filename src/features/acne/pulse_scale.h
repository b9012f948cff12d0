#pragma once
// PulseScale: makes a hint breathe. While its object is shown it grows to `scaleTo` times
// its authored scale and back, over and over (`time` seconds each way); hidden, it stops
// and returns to the authored scale, so every showing starts the same.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"

namespace rp {

class PulseScale : public Component {
 public:
  float scaleTo = 1.15f;  // largest scale, as a multiple of the authored one
  float time = 0.6f;      // seconds of one grow (and of one shrink)

  // Takes the authored scale.
  void Awake() override;
  // Starts the pulse from the authored scale.
  void OnEnable() override;
  // Stops it and puts the authored scale back.
  void OnDisable() override;

 private:
  Vec3 baseScale_{1, 1, 1};
  TweenHandle pulse_;
};

}  // namespace rp
