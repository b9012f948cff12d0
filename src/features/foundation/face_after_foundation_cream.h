#pragma once
// FaceAfterFoundationCream: the foundation over the face. When the puff arrives
// (ActiveTool with ApplyFoundation) the layer goes to the paint-progress surface in Restore
// mode and turns opaque a moment later, so patting paints it in; when the puff is done
// (DoneBrush with ApplyFoundation) `_diabled`, what the foundation evens out, goes.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/foundation/i_foundation_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class FaceAfterFoundationCream : public ObjectMakeUp, public IFaceAfterFoundation {
 public:
  Ref<SpriteRenderer> faceFoundation;  // the foundation layer, transparent at first
  Ref<GameObject> _diabled;            // hidden once the foundation is done

  // Listens to ActiveTool and DoneBrush.
  void Awake() override;
  // The layer opaque white, `_diabled` hidden.
  void ForceFinish() override;
};

}  // namespace rp
