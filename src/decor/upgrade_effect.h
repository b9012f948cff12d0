#pragma once
// UpgradeEffect: the little burst of sparkles over a salon item or object that has just been
// upgraded. Its children are the sparkles, authored where they end up; Play throws them out
// from the middle, growing, then fading away, and hides the effect again when they are gone.
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class UiImage;

class UpgradeEffect : public Component {
 public:
  static constexpr float kFlyTime = 0.45f;   // seconds out to the authored places
  static constexpr float kFadeTime = 0.35f;  // seconds of the fade that follows

  // Plays the burst from the start (a burst still playing starts over).
  void Play();

  void Awake() override;

 private:
  struct Spark {
    Ref<UiImage> image;
    Vec3 rest;  // the authored local position
  };
  std::vector<Spark> sparks_;
};

}  // namespace rp
