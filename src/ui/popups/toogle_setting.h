#pragma once
// ToogleSetting: the on/off switch of the settings popup. Its knob comes in two colours,
// stacked: green for on (at the right, x = +kKnobX), gray for off (at the left). A tap
// flips it: the knob slides across and the colours cross-fade in kFlipSeconds, on real
// time so it animates while the popup holds the game still, and then onChangeToggle hears
// the new state.
#include <functional>

#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class UiImage;

class ToogleSetting : public ButtonBase {
 public:
  static constexpr float kKnobX = 45;
  static constexpr float kFlipSeconds = 0.25f;

  Ref<UiImage> noteGreen;  // the knob in its on colour
  Ref<UiImage> noteGray;   // the knob in its off colour
  bool active = true;
  std::function<void(bool _on)> onChangeToggle;

  // Shows the state at once, without telling anyone.
  void SetStateInstantly(bool _on);
  void OnClick() override;

 private:
  void PlaceKnob(UiImage* knob, bool _on);
};

}  // namespace rp
