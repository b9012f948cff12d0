#pragma once
// LenStrategy: plays the contact lenses. The player picks one of the lenses on the list
// (OptionPlay), then, each time a lens stands ready beside an eye, takes it and steers it
// onto the eye that waits for it (the one whose hint shows), until the case has served
// every eye. The final pick that follows is the common done button's business.
#include "autoplay/action_strategy.h"

namespace rp {

class Eye;
class GameObject;

class LenStrategy : public ActionStrategy {
 public:
  static constexpr float kLensTolerance = 0.05f;  // world units from the eye's centre

  Routine Play(PlayContext& ctx) override;

 private:
  // A lens the finger can drag now, or null.
  static GameObject* ReadyLens(PlayContext& ctx);
  // The eye whose lens is due, or null.
  static Eye* WaitingEye(PlayContext& ctx);
  // The case or a lens is still on the screen.
  static bool LensesLeft(PlayContext& ctx);
};

}  // namespace rp
