#pragma once
// EyeMaskUI: the peel-off overlay of one eye patch. The patches go on the right eye first,
// then the left; a patch that has soaked in (NewEyeMask) belongs to this overlay when the
// dark-circle count says it is this overlay's eye (1: right, 2: left). The page shows at
// once, and peeling it off finishes that eye (DoneBrush with EyeMask). The chosen patch
// (ChooseOption with EyeMask) gives the page its pictures from this eye's side of the pick:
// picture 1 on the front, picture 2 on the back.
#include "features/masks/mask_ui.h"

namespace rp {

class DataPick;

class EyeMaskUI : public MaskUI {
 public:
  // Authored: the right-eye overlay (else the left-eye one).
  bool isRight = false;

  void CurlSkinMaskDone() override;
  void Awake() override;

 private:
  void TakePickPictures(const DataPick& pick);
};

}  // namespace rp
