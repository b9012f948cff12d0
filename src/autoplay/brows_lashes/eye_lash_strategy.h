#pragma once
// EyeLashStrategy: plays the false lashes. The player taps a lash set on the list; then,
// for each eye, takes the tweezers once they hold the strip and brings their tips onto
// the eye whose strip is due (its hint shows), and paints the lashes in with the small
// brush that follows (PaintSweep).
#include "autoplay/action_strategy.h"

namespace rp {

class EyeLash;
class EyeLashTool;
class PlayContext;

class EyeLashStrategy : public ActionStrategy {
 public:
  static constexpr float kTipTolerance = 0.05f;  // world units from the strip's trigger centre

  Routine Play(PlayContext& ctx) override;

 private:
  // The tweezers when they hold a strip and can be dragged, or null.
  static EyeLashTool* ReadyTweezers(PlayContext& ctx);
  // The lashes whose strip is due, or null.
  static EyeLash* DueLash(PlayContext& ctx);
};

}  // namespace rp
