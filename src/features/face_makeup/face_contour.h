#pragma once
// FaceContour: the contour layer along the jaw and cheekbones. When the contour brush
// arrives the layer is handed to the paint surface and shows; a resumed level shows it
// painted at once.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/face_makeup/i_face_makeup_features.h"

namespace rp {

class SpriteRenderer;

class FaceContour : public ObjectMakeUp, public IFaceContour {
 public:
  Ref<SpriteRenderer> sprite;  // the contour layer

  // Listens to the brush's arrival.
  void Awake() override;
  void ForceFinish() override;
};

}  // namespace rp
