#pragma once
// BandageUI: the peel-off overlay of one kind of bandage (over a scar or a scratch). A
// bandage message (NewBandageMask) of this overlay's kind loads the page at the message's
// world point and shows it at once; messages of the other kind are ignored. Peeling it off
// ends the action (DoneActionMakeUp).
#include "core/data/data_bandage.h"
#include "features/masks/mask_ui.h"

namespace rp {

class BandageUI : public MaskUI {
 public:
  // Authored: which wound this overlay's bandage covers.
  TypeBandage typeBandage = TypeBandage::scar;

  void CurlSkinMaskDone() override;
  void Awake() override;
};

}  // namespace rp
