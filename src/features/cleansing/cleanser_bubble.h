#pragma once
// CleanserBubble: the foam over the face. As the hands massage (FacialFoam with v from 0 to
// 1) the foam layer keeps its colour with alpha v, and past the half way the bubbles show.
// When the sponge arrives (ActiveTool with ClearFoam) the bubbles go, the foam layer goes to
// the paint-progress surface to be wiped off (Erase) and `disable` (what the foam hid, the
// pimples' group) leaves the face.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/cleansing/i_cleansing_features.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class CleanserBubble : public ObjectMakeUp, public ICleanserBubble {
 public:
  static constexpr float kBubblesFrom = 0.5f;  // foam above this shows the bubbles

  Ref<SpriteRenderer> sprite;    // the foam layer, transparent at first
  Ref<GameObject> effectBubble;  // the bubbles
  Ref<GameObject> disable;       // hidden when the sponge starts

  // Listens to FacialFoam and ActiveTool.
  void Awake() override;
  // The foam has been wiped off: the layer and the bubbles leave the face.
  void ForceFinish() override;

 private:
  void Foam(float v);
  void Wipe();
};

}  // namespace rp
