#pragma once
// HelpHerPanel: the character's plea before a new makeover. Shown at the character's talk
// point, the plea is typed in a speech line centred across the screen at that height; when
// it is complete the help button comes up, and tapping it takes the panel away and starts
// the makeover. The panel is switched on when the plea is due and off again after the tap.
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Button;
class TextHelpHer;

class HelpHerPanel : public Component {
 public:
  // Game seconds between the panel coming up and the plea starting.
  static constexpr float kDelayShowText = 0.5f;

  Ref<Button> btnHelpHer;
  Ref<TextHelpHer> textHelpHer;

  // Brings the panel up for the level being played; `_position` is the talk point (world).
  void ShowHelpHer(Vec3 _position);

  void Awake() override;
  void OnDisable() override;

 private:
  // Puts the speech line at the talk point's height, horizontally centred on the screen.
  void PlaceLine(Vec3 _position);
  void OnHelp();
  void ShowButton(bool _shown);

  int showsAsked_ = 0;  // a plea shown again before its line appeared replaces the earlier one
};

}  // namespace rp
