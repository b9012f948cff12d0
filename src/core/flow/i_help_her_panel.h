#pragma once
// IHelpHerPanel: the story's help-her plea as the character uses it. The story fills this
// in with its panel (typed plea, help button that starts the makeover); until then the
// stand-in lets the level start on its own.
#include "engine/math.h"

namespace rp {

class IHelpHerPanel {
 public:
  virtual ~IHelpHerPanel() = default;
  // Shows the plea at the height of `_position` (the character's talk point, world space);
  // the panel's help button starts the makeover (StepMakeUpHandle::StartGame).
  virtual void ShowHepHer(Vec3 _position) = 0;
};

}  // namespace rp
