#pragma once
// HairUp: the hair taped up under the band, its own layer transparent at first. Taping
// (DoneBrush with Tape) fades it in over kFadeTime; a hairstyle pick takes it off.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class SpriteRenderer;

class HairUp : public ObjectMakeUp, public IHairUp {
 public:
  static constexpr float kFadeTime = 0.25f;

  Ref<SpriteRenderer> sprite;  // the taped-up hair

  // Takes its layer (clearing it) and listens to the hair band and to the hairstyle pick.
  void Awake() override;
  // Shows the taped-up hair opaque at once.
  void ForceFinish() override;
};

}  // namespace rp
