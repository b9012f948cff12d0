#pragma once
// HairDown: the loose hair she arrives with, every sprite layer under it. Taping the hair
// up (DoneBrush with Tape) fades it out over kFadeTime; a hairstyle pick takes it off.
#include <vector>

#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class SpriteRenderer;

class HairDown : public ObjectMakeUp, public IHairDown {
 public:
  static constexpr float kFadeTime = 0.5f;

  std::vector<Ref<SpriteRenderer>> layersHair;  // the loose hair's layers

  // Takes its layers and listens to the hair band and to the hairstyle pick.
  void Awake() override;
  // Takes the loose hair off at once.
  void ForceFinish() override;
};

}  // namespace rp
