#pragma once
// PopupPlayer: how the built-in player tries the settings and the quit popup, as a person
// would, once in a run each. On the home screen it opens the settings, drags the music
// slider away and back, flips vibration off and on again, steps the language one to the
// right and back, and closes the popup with OK: the run goes on with the settings it had. In a makeover
// whose home button shows it opens the quit popup and leaves the level; the player then
// starts it again from the home screen and it resumes where it was left.
#include "engine/routine/routine.h"

namespace rp {

class Button;
class Popup;
class PlayContext;
class Slider;

class PopupPlayer {
 public:
  // `ctx` must outlive the player.
  explicit PopupPlayer(PlayContext& ctx) : ctx_(ctx) {}

  // The home screen's settings button, while the settings have not been tried yet.
  Button* SettingsButton() const;
  // The makeover screen's home button, while no level has been quit yet.
  Button* QuitButton() const;
  bool quitDone() const { return quitDone_; }

  // Opens the settings popup, tries every control and closes it again.
  Routine TrySettings();
  // Opens the quit popup and leaves the level; ends once the home screen is back.
  Routine QuitLevel();

 private:
  // The popup has grown in and takes taps.
  static bool Open(const Popup* popup);
  // Drags the slider's knob to `_value` (0 to 1) and lets go.
  Routine DragSlider(Slider& slider, float _value);

  PlayContext& ctx_;
  bool settingsDone_ = false;
  bool quitDone_ = false;
};

}  // namespace rp
