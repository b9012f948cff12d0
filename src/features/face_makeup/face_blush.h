#pragma once
// FaceBlush: the blush on both cheeks, painted as one layer. A pick with a blush picture
// dresses the layer (transparent until painted); when the blush brush arrives the layer is
// handed to the paint surface and shows with its hint, which goes when the brush is done.
// The final pick (or a resumed level) wears a pick at once.
#include <memory>

#include "core/data/so_option.h"
#include "core/data/so_pos_local_make_up.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class FaceBlush : public ObjectMakeUp {
 public:
  std::shared_ptr<SO_PosLocalMakeUp> _dataPos;  // the level's blush places, loaded when created
  Ref<GameObject> suggest;                      // the hint over the cheeks
  Ref<SpriteRenderer> sprite;                   // the blush layer

  // Loads the place table and listens to the picks and the brush.
  void Awake() override;

 private:
  void Dress(const DataPick& _pick);
};

}  // namespace rp
