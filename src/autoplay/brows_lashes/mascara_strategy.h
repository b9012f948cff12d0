#pragma once
// MascaraStrategy: plays the mascara. The player taps a mascara on the list; then, each
// time the wand holds still waiting, takes it and brings its tip onto the closed lid whose
// mascara is due (its hint shows), until the wand has gone. Each lid is photographed (with
// --screenshots) while the wand strokes it.
#include "autoplay/action_strategy.h"

namespace rp {

class Mascara;
class MascaraTool;
class PlayContext;

class MascaraStrategy : public ActionStrategy {
 public:
  static constexpr float kTipTolerance = 0.05f;  // world units from the lid's trigger centre
  static constexpr int kShotDelayFrames = 40;     // frames from the touch to the photograph

  Routine Play(PlayContext& ctx) override;

 private:
  // The wand when it waits for a lid, or null.
  static MascaraTool* WaitingWand(PlayContext& ctx);
  // The mascara that is due, or null.
  static Mascara* DueMascara(PlayContext& ctx);
};

}  // namespace rp
