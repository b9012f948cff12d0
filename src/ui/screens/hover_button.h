#pragma once
// HoverButton: the press-shrink of the game's round buttons. While a finger is on the
// button it shrinks towards minScale at veloScale per second, and it grows back to maxScale
// at the same speed once the finger lifts or slides off (or while the button cannot be
// pressed): 0.9 of its size in about 0.11 s. Unless isDefault, both limits are relative to
// the button's scale when it was created. It replaces the button's own press scaling.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;

class HoverButton : public Component {
 public:
  Ref<Button> _button;     // the button on this object when left empty
  float velo = 0;          // scale change per second now
  float veloScale = 0.9f;  // scale change per second while pressed or released
  bool isDefault = false;  // limits taken as they are, not relative to the initial scale
  float minScale = 0.9f;
  float maxScale = 1.0f;
  float curScale = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace rp
