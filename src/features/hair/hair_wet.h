#pragma once
// HairWet: the wet look of the hair, every sprite layer under it transparent at first. When
// the shower arrives (ActiveTool with Shower) it shows its hint and arms its trigger, which
// the water aims at; Appear fades the wet look in. Taping the hair up (DoneBrush with Tape)
// takes it off.
#include <vector>

#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class Collider2D;
class GameObject;
class SpriteRenderer;

class HairWet : public ObjectMakeUp, public IHairWet, public IGetTrans {
 public:
  std::vector<Ref<SpriteRenderer>> layerHairWet;  // every layer under it, made transparent
  Ref<GameObject> suggest;                         // where the water aims
  Ref<Collider2D> _collider;                       // off until the shower arrives

  // Takes its layers (clearing them) and its trigger (switching it off); listens to the
  // shower's arrival and to the hair band.
  void Awake() override;
  void Appear(float _time) override;
  void ForceFinish() override;
  // The hint's transform (its own without one): where the water aims.
  Transform& GetTransform() override;
};

}  // namespace rp
