#pragma once
// Shirt: what she wears. She arrives in `shirtDefault`; a shirt pick takes it off and shows
// the picked one on `shirtNew` (its first right-side picture, at the right-side point of its
// entry in the level's shirt table).
#include "core/data/so_option.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "features/accessories/pick_positions.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class Shirt : public Component {
 public:
  Ref<GameObject> shirtDefault;   // the shirt she arrives in
  Ref<SpriteRenderer> shirtNew;   // the layer of the picked one
  PickPositions _dataPos;         // "SO_DATA/<level>/PosLocal/Shirt"

  // Loads the level's table and listens to the shirt picks.
  void Awake() override;
};

}  // namespace rp
