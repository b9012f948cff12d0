#pragma once
// FaceAfterMoiture: what the moisturiser takes away, a dry, dull layer over the face. As
// the hands massage the cream in (MoitureFoam with v from 0 to 1) the layer keeps its colour
// with alpha 1 - v.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/cleansing/i_cleansing_features.h"

namespace rp {

class SpriteRenderer;

class FaceAfterMoiture : public ObjectMakeUp, public IFaceAfterMoiture {
 public:
  Ref<SpriteRenderer> sprite;  // the dry layer

  // Listens to MoitureFoam.
  void Awake() override;
  // The cream is in: the layer leaves the face.
  void ForceFinish() override;
};

}  // namespace rp
