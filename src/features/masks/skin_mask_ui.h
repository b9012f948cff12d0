#pragma once
// SkinMaskUI: the peel-off overlay of the sheet mask. It loads its page where the mask
// cream is laid (NewSkinMask), shows it a second after the mask brush has finished
// (DoneBrush with BrushMask), while the dried mask fades in, and peeling it off ends the
// action (DoneActionMakeUp).
#include "features/masks/mask_ui.h"

namespace rp {

class SkinMaskUI : public MaskUI {
 public:
  // Game seconds between the end of the brushing and the page showing.
  static constexpr float kDelayShowPage = 1.0f;

  void CurlSkinMaskDone() override;
  void Awake() override;
};

}  // namespace rp
