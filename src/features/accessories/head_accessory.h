#pragma once
// HeadAccessory: what she wears on her head. She arrives with `_default`; a head-accessory
// pick takes it off and shows the picked one on `_new` (its first right-side picture, at
// the right-side point of its entry in the level's table). A hairstyle pick takes the
// default off as well, leaving `_new` as it is.
#include "core/data/so_option.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "features/accessories/pick_positions.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class HeadAccessory : public Component {
 public:
  Ref<GameObject> _default;      // the head accessory she arrives with
  Ref<SpriteRenderer> _new;      // the layer of the picked one
  PickPositions _dataPos;        // "SO_DATA/<level>/PosLocal/HeadAccessory"

  // Loads the level's table and listens to the head-accessory and hairstyle picks.
  void Awake() override;

 private:
  void TakeOffDefault();
};

}  // namespace rp
