#pragma once
// Nose: the nose contour and the nose highlight, two layers painted by the two nose
// brushes in turn (whichever arrives hands its own layer to the paint surface), with one
// hint over the nose shown while either is painted.
#include "core/data/type_of_action.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/face_makeup/i_face_makeup_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class Nose : public ObjectMakeUp, public INose {
 public:
  Ref<SpriteRenderer> noseHighlight;  // the highlight down the bridge
  Ref<SpriteRenderer> noseContour;    // the contour along its sides
  Ref<GameObject> suggest;            // the hint over the nose

  // Listens to the brushes' arrivals and ends.
  void Awake() override;
  void ForceFinish() override;

 private:
  static bool IsNoseBrush(TypeOfAction _kind);
};

}  // namespace rp
