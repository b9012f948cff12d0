#pragma once
// SkinMask: the sheet mask's layers on the face, the wet cream (spriteBefore) and the dried
// mask (spriteAfter), both transparent until the mask is laid. When the mask brush arrives
// (ActiveTool with BrushMask) the cream layer goes to the paint-progress surface in Restore
// mode, so brushing paints it in; a moment later it turns opaque under the surface's mask,
// the hint shows and the peel-off overlay is placed over it (NewSkinMask). When the brush
// is done (DoneBrush with BrushMask) the mask dries: the dried layer fades in over the
// cream, then both leave, and the overlay's page takes their place until it is peeled.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/face_masks/i_face_mask_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class SkinMask : public ObjectMakeUp, public ISkinMask {
 public:
  static constexpr float kShowDelay = 0.25f;  // seconds before the cream layer turns opaque
  static constexpr float kDryTime = 1.0f;     // seconds of the dried mask's fade-in

  Ref<SpriteRenderer> spriteBefore;  // the wet mask cream, painted in by the brush
  Ref<SpriteRenderer> spriteAfter;   // the dried mask
  Ref<GameObject> suggest;           // the hint over the face

  // Listens to ActiveTool and DoneBrush.
  void Awake() override;
  // Takes both layers off the face at once (the mask has been peeled).
  void ForceFinish() override;

 private:
  void LayCream();
  void Dry();
};

}  // namespace rp
