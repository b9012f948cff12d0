#pragma once
// Scratch: a scratch on the face. When the forceps or its bandage arrive (ActiveTool with
// CleaningForcep or BandageScratch) its hint shows and its trigger comes on. Cleaned by the
// forceps (Hide) it fades to alpha kCleanedAlpha with its trigger and hint off; covered by a
// bandage (TreatMent) it leaves the face, so the skin under the peeled bandage is healed.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/wound_care/i_wound_features.h"

namespace rp {

class Collider2D;
class GameObject;
class SpriteRenderer;

class Scratch : public ObjectMakeUp, public IScratch, public IScar, public IGetTrans {
 public:
  static constexpr float kCleanedAlpha = 0.75f;

  Ref<SpriteRenderer> sprite;  // its picture, found among the children
  Ref<GameObject> suggest;     // the hint
  Ref<Collider2D> _collider;   // its trigger among the children, off until a tool comes

  // Finds its picture and trigger (switching it off) and listens to ActiveTool.
  void Awake() override;
  void Hide() override;
  void TreatMent() override;
  Transform& GetTransform() override { return transform(); }
};

}  // namespace rp
