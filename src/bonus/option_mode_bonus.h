#pragma once
// OptionModeBonus: one option button of the bonus tray: the option's icon, a frame while it
// is the one picked, and the apply button that ends the turn with it.
#include <functional>

#include "core/data/so_option.h"
#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class Button;
class GameObject;
class UiImage;

class OptionModeBonus : public ButtonBase {
 public:
  Ref<UiImage> imageShow;
  Ref<GameObject> pick;      // the selection frame
  Ref<Button> btnApply;
  std::function<void()> onclick, onclickBtnApply;
  DataPick dataOption;

  void Awake() override;
  void OnClick() override;

  // Shows `_pick`, not selected.
  void SetData(const DataPick& _pick);
  // Shows or hides the selection frame and the apply button.
  void SetPicked(bool _picked);
};

}  // namespace rp
