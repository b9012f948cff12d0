/*
 * Finds or adds the object's Button and routes its clicks to the virtual OnClick, so a subclass's
 * override runs.
 */
#include "ui/screens/button_base.h"

#include "engine/game_object.h"

namespace rp {

void ButtonBase::Awake() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) button = gameObject().AddComponent<Button>();
  _button = button;
  button->onClick.AddListener(*this, [this] { OnClick(); });
}

}  // namespace rp
