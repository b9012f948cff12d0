#pragma once
// FaceAfterSkinMask: what the sheet mask takes off the face (the dull, tired skin under
// it). It goes as soon as the mask has been brushed on (DoneBrush with BrushMask), hidden
// by the drying mask, so the peel reveals fresh skin.
#include "engine/component.h"
#include "features/face_masks/i_face_mask_features.h"

namespace rp {

class FaceAfterSkinMask : public Component, public IFaceAfterSkinMask {
 public:
  // Listens to DoneBrush.
  void Awake() override;
  // Takes the object off the face at once.
  void ForceFinish() override;
};

}  // namespace rp
