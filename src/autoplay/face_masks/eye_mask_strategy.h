#pragma once
// EyeMaskStrategy: plays the eye patches. Once the list has slid in the player taps one of
// the patches (which one follows from the seed); then, each time the patch stands ready, it
// takes it and steers it onto the dark circle whose hint shows, and each time a used patch
// is up it peels it off, until the patch tool has gone.
#include "autoplay/action_strategy.h"

namespace rp {

class EyeDark;
class GameObject;

class EyeMaskStrategy : public ActionStrategy {
 public:
  static constexpr float kPatchTolerance = 0.05f;  // world units from the circle's centre
  static constexpr int kSoakPhotoFrames = 40;      // from the patch's settling to its photo

  Routine Play(PlayContext& ctx) override;

 private:
  // The patch tool when a finger can drag it now, or null.
  static GameObject* ReadyPatch(PlayContext& ctx);
  // The dark circle whose patch is due, or null.
  static EyeDark* WaitingCircle(PlayContext& ctx);
};

}  // namespace rp
