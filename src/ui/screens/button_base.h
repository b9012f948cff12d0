#pragma once
// ButtonBase: the base of the game's tappable items (an option tile, a salon object, an
// album photo). It owns the tap wiring: the Button on its own object (added when missing)
// calls OnClick, bound once when the component wakes. Subclasses that override Awake call
// ButtonBase::Awake first.
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

namespace rp {

class ButtonBase : public Component {
 public:
  // The button whose taps reach OnClick; the one on this object.
  Ref<Button> _button;

  // What a tap does; nothing in the base.
  virtual void OnClick() {}

  void Awake() override;
};

}  // namespace rp
