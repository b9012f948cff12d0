#pragma once
// BrushActionStrategy: plays an action whose work is painting with makeup brushes (eye
// shadow, liners, blush, contour, nose, lipstick, brows). With a first pick the player taps
// one of the colours on the list once it has slid in (which one comes from the run's seed)
// and then the choose button; then, each time a brush stands ready over its layer, paints
// the layer in with it (PaintSweep), whichever brush it is (the eye-shadow brush calls in a
// thin liner brush for some picks; the nose brushes hand over to each other; the brow brush
// comes back for the second brow); with a final pick, once the list opens again, the player
// taps one of its picks and leaves the done button to the common buttons. Without one the
// action ends with its next button, which the common buttons tap. Each brush is
// photographed at work on its first layer, when screenshots are asked for: the action's own
// brush as "during_<kind>", a brush it hands over to by its name ("during_EyeLinerShadow",
// "during_BrushNoseHighLight").
#include <set>
#include <string>

#include "autoplay/action_strategy.h"
#include "core/data/type_of_action.h"

namespace rp {

class Button;
class PaintTool;

class BrushActionStrategy : public ActionStrategy {
 public:
  enum class Picks { None, FirstAndFinal };

  BrushActionStrategy(TypeOfAction kind, Picks picks) : kind_(kind), picks_(picks) {}

  Routine Play(PlayContext& ctx) override;

 private:
  // The makeover screen's done button of a final pick, when tappable now (null otherwise).
  static Button* DoneButton(PlayContext& ctx);
  // The name of the photograph of `brush` at work, or empty once it has been taken.
  std::string ShotOf(const PaintTool& brush);

  TypeOfAction kind_;
  Picks picks_;
  std::set<std::string> photographed_;
};

}  // namespace rp
