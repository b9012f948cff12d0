#pragma once
// Earring: the two earrings, hidden until an earring is picked. On every earring pick both
// show: the right one takes the pick's first right-side picture and the right-side point of
// its entry in the level's earring table, the left one the left-side picture and point.
#include "core/data/so_option.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "features/accessories/pick_positions.h"

namespace rp {

class SpriteRenderer;

class Earring : public Component {
 public:
  Ref<SpriteRenderer> right;  // the earring on the right side of the screen
  Ref<SpriteRenderer> left;   // and on the left
  PickPositions _dataPos;     // "SO_DATA/<level>/PosLocal/Earring"

  // Loads the level's earring table and listens to the picks.
  void Awake() override;

 private:
  void Wear(const DataPick& _pick);
};

}  // namespace rp
