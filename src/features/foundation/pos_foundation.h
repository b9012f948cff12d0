#pragma once
// PosFoundation: one point of the face that takes a drop of foundation. When the bottle
// arrives (ActiveTool with Foundation) its hint shows and its trigger comes on; a landing
// drop shows on it (opaque white) and hides the hint. When the puff has patted the
// foundation out (DoneBrush with ApplyFoundation) the drop fades into the layer.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/foundation/i_foundation_features.h"

namespace rp {

class Collider2D;
class GameObject;
class SpriteRenderer;

class PosFoundation : public ObjectMakeUp, public IPosFoundation, public IGetTrans {
 public:
  Ref<SpriteRenderer> cream;  // the drop on the point, transparent at first
  Ref<GameObject> suggest;    // the hint

  // Listens to ActiveTool and DoneBrush.
  void Awake() override;
  void Cream() override;
  bool Creamed() const override { return doneObject; }
  void ForceFinish() override;
  Transform& GetTransform() override { return transform(); }
};

}  // namespace rp
