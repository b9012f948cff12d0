/*
 * Forwards taps on the option and on its apply button to two callbacks, tested at tap time so that
 * they can be assigned after Awake. Apply is active only while the option is picked, so a turn
 * cannot be applied without a pick.
 */
#include "bonus/option_mode_bonus.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

namespace rp {

void OptionModeBonus::Awake() {
  ButtonBase::Awake();
  if (Button* apply = btnApply.get())
    apply->onClick.AddListener(*this, [this] {
      if (onclickBtnApply) onclickBtnApply();
    });
}

void OptionModeBonus::OnClick() {
  if (onclick) onclick();
}

void OptionModeBonus::SetData(const DataPick& _pick) {
  dataOption = _pick;
  if (UiImage* icon = imageShow.get()) icon->sprite = _pick.icon;
  SetPicked(false);
}

void OptionModeBonus::SetPicked(bool _picked) {
  if (GameObject* frame = pick.get()) frame->SetActive(_picked);
  if (Button* apply = btnApply.get()) apply->gameObject().SetActive(_picked);
}

}  // namespace rp
