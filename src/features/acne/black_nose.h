#pragma once
// BlackNose: the blackheads on the nose and the nose-strip layer over them. When the strip
// brush arrives (ActiveTool with BrushAcnePeek) it shows its hint and opens the strip: the
// peel-off overlay is placed over the strip and the strip layer goes to the paint-progress
// surface in Restore mode, so brushing paints it in. When the brush is done (DoneBrush with
// BrushAcnePeek) the whole feature goes, blackheads and strip with it, and the overlay's
// page takes its place until it is peeled off.
#include "features/acne/i_acne_features.h"
#include "core/tools/object_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class BlackNose : public ObjectMakeUp, public IBlackNose {
 public:
  static constexpr float kStripShowDelay = 0.25f;  // seconds before the strip layer turns opaque

  Ref<SpriteRenderer> anceBlack;        // the blackheads picture
  Ref<SpriteRenderer> spriteAcnePeek;   // the nose-strip layer, transparent until laid
  Ref<GameObject> suggest;              // the hint over the nose

  // Listens to ActiveTool and DoneBrush.
  void Awake() override;
  // Places the peel-off overlay over the strip, hands the strip layer to the paint surface
  // (Restore) and, kStripShowDelay later, makes the layer opaque white; the surface keeps
  // it hidden until it is brushed in.
  void EnableSkinMask();
  // Hides the blackheads only: the nose as it is after the strip, for a resumed level.
  void TreatMent() override;

  // The world point over the middle of the strip's visible picture (the layer's own
  // position when it has no visible pixels), where the peel-off page goes.
  Vec3 StripCentre() const;
};

}  // namespace rp
