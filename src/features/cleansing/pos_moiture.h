#pragma once
// PosMoiture: one dot of moisturiser on the face. When the brush arrives (ActiveTool with
// Moiture) its hint shows; the brush's dab makes its layer opaque white and hides the hint.
// As the hands massage (MoitureFoam with v from 0 to 1) the dot keeps its colour with alpha
// 1 - v and leaves the face at v = 1.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/cleansing/i_cleansing_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class PosMoiture : public ObjectMakeUp, public IPosMoiture, public IGetTrans {
 public:
  Ref<SpriteRenderer> cream;  // the dot's layer, transparent at first
  Ref<GameObject> suggest;    // the hint

  // Listens to ActiveTool and MoitureFoam.
  void Awake() override;
  void Cream() override;
  bool Creamed() const override { return doneObject; }
  void ForceFinish() override;
  Transform& GetTransform() override { return transform(); }

 private:
  void Foam(float v);
};

}  // namespace rp
