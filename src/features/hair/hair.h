#pragma once
// Hair: the hairstyle. Until a pick it shows the hair she arrived with (spriteDefault),
// which the hair band also takes off. A hairstyle pick (ChooseOptionFinal with Hair) hides
// it and shows the pick's front and back pictures (its first and second right-side
// pictures) at the first and second points of its entry in the level's hair table.
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/accessories/pick_positions.h"
#include "features/hair/i_hair_features.h"

namespace rp {

class DataPick;
class GameObject;
class SpriteRenderer;

class Hair : public ObjectMakeUp, public IHair {
 public:
  Ref<GameObject> spriteDefault;   // the hair before the hairstyle pick
  Ref<SpriteRenderer> hairFront;   // the picked hairstyle over the face
  Ref<SpriteRenderer> hairBack;    // and behind the head
  PickPositions _dataPos;          // "SO_DATA/<level>/PosLocal/Hair"

  // Loads the level's hair table and listens to the hair band and to the hairstyle picks.
  void Awake() override;
  // Hides the hair she arrived with.
  void ForceFinish() override;

 private:
  void Wear(const DataPick& _pick);
};

}  // namespace rp
