#pragma once
// BrushActionStrategy: plays an action whose work is painting with makeup brushes (eye
// shadow, liners, blush, contour, nose, lipstick). With a first pick the player taps one
// of the colours on the list (which one comes from the run's seed) and then the choose
// button; then, each time a brush stands ready over its layer, paints the layer in with it
// (PaintSweep), whichever brush it is (the eye-shadow brush calls in a thin liner brush for
// some picks; the nose brushes hand over to each other); with a final pick, once the list
// opens again, the player taps one of its picks and leaves the done button to the common
// buttons. Without one the action ends with its next button, which the common buttons tap.
// The first layer of the action is photographed as the brush stands ready over it
// ("during_<kind>"), when screenshots are asked for.
#include <string>
#include <vector>

#include "autoplay/action_strategy.h"
#include "core/data/type_of_action.h"

namespace rp {

class Button;
class Option;

class BrushActionStrategy : public ActionStrategy {
 public:
  enum class Picks { None, FirstAndFinal };

  BrushActionStrategy(TypeOfAction kind, Picks picks) : kind_(kind), picks_(picks) {}

  Routine Play(PlayContext& ctx) override;

  // The tiles of the open option list when a person could tap them (empty otherwise).
  static std::vector<Option*> TappableTiles(PlayContext& ctx);
  // Taps one of the tappable tiles, chosen from the run's seed; `what` names the list.
  static Routine TapATile(PlayContext& ctx, std::string what);
  // The makeover screen's button, when tappable now (null otherwise).
  static Button* ChooseButton(PlayContext& ctx);
  static Button* DoneButton(PlayContext& ctx);

 private:
  TypeOfAction kind_;
  Picks picks_;
};

}  // namespace rp
