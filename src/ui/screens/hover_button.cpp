#include "ui/screens/hover_button.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"

namespace rp {

void HoverButton::Awake() {
  if (!_button) _button = gameObject().GetComponent<Button>();
  if (Button* b = _button.get()) b->pressedScale = 1;  // this effect is the press scaling
  if (!isDefault) {
    const float initial = transform().localScale().x;
    minScale *= initial;
    maxScale *= initial;
  }
}

void HoverButton::OnEnable() {
  curScale = maxScale;
  transform().SetLocalScale({curScale, curScale, curScale});
}

void HoverButton::Update() {
  const Button* b = _button.get();
  const bool held = b && b->IsInteractable() && b->isPressed();
  velo = held ? -veloScale : veloScale;
  // Real time, so the buttons of a popup that pauses the game still answer.
  curScale = std::clamp(curScale + velo * engine().time().unscaledDeltaTime, minScale, maxScale);
  transform().SetLocalScale({curScale, curScale, curScale});
}

}  // namespace rp
