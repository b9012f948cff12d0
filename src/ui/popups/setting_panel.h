#pragma once
// SettingPanel: the settings popup (home and makeover screens). The music and sound sliders
// set the two volumes as they move, the switch turns vibration on and off, and the language
// switcher on the board changes the game's language; the backdrop and OK close it. The
// controls show the stored settings from the moment the popup is first opened.
#include "engine/ref.h"
#include "ui/screens/popup.h"

namespace rp {

class Button;
class Slider;
class ToogleSetting;

class SettingPanel : public Popup {
 public:
  Ref<Slider> sliderMusic, sliderSound;  // 0 to 1
  Ref<ToogleSetting> toogleVibration;
  Ref<Button> buttonBG;                  // the backdrop, as a button
  Ref<Button> buttonOK;

  void Awake() override;
};

}  // namespace rp
