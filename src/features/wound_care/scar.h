#pragma once
// Scar: a scar on the face. When its bandage arrives (ActiveTool with Bandage) its hint
// shows and its trigger comes on; the bandage (TreatMent) swaps the scar for the healed skin.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/wound_care/i_wound_features.h"

namespace rp {

class Collider2D;
class GameObject;

class Scar : public ObjectMakeUp, public IScar, public IGetTrans {
 public:
  Ref<GameObject> before;     // the scar
  Ref<GameObject> after;      // the healed skin, inactive at first
  Ref<GameObject> suggest;    // the hint
  Ref<Collider2D> _collider;  // its trigger, off until the bandage comes

  // Takes its trigger (switching it off) and listens to ActiveTool.
  void Awake() override;
  void TreatMent() override;
  Transform& GetTransform() override { return transform(); }
};

}  // namespace rp
