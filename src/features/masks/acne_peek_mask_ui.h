#pragma once
// AcnePeekMaskUI: the peel-off overlay of the nose strip. It loads its page over the nose
// (NewAcnePeekMask), shows it as soon as the strip brush has finished (DoneBrush with
// BrushAcnePeek), and peeling it off ends the action (DoneActionMakeUp).
#include "features/masks/mask_ui.h"

namespace rp {

class AcnePeekMaskUI : public MaskUI {
 public:
  void CurlSkinMaskDone() override;
  void Awake() override;
};

}  // namespace rp
