#pragma once
// PosCreamCleanser: one dot of cleanser on the face. When the bottle arrives (ActiveTool
// with FoamCleanser) its hint shows; the bottle's squeeze creams it (its layer shows, the
// hint goes). As the hands massage (FacialFoam with v from 0 to 1) the dot melts into the
// foam: its layer keeps its colour with alpha 1 - v, and at v = 1 it leaves the face.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/cleansing/i_cleansing_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class PosCreamCleanser : public ObjectMakeUp, public IPosFoamCleanser, public IGetTrans {
 public:
  Ref<SpriteRenderer> cream;  // the dot's layer, inactive until creamed
  Ref<GameObject> suggest;    // the hint

  // Listens to ActiveTool and FacialFoam.
  void Awake() override;
  void Cream() override;
  bool Creamed() const override { return doneObject; }
  Transform& GetTransform() override { return transform(); }

 private:
  void Foam(float v);
};

}  // namespace rp
