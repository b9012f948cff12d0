#pragma once
// NeckLace: the necklace, hidden until one is picked (she arrives without). A necklace pick
// shows it with its first right-side picture at the right-side point of its entry in the
// level's necklace table.
#include "core/data/so_option.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "features/accessories/pick_positions.h"

namespace rp {

class SpriteRenderer;

class NeckLace : public Component {
 public:
  Ref<SpriteRenderer> necklace;  // the necklace layer
  PickPositions _dataPos;        // "SO_DATA/<level>/PosLocal/Necklace"

  // Loads the level's table and listens to the necklace picks.
  void Awake() override;
};

}  // namespace rp
