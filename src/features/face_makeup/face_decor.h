#pragma once
// FaceDecor: the stickers and gems worn on the face, up to two pieces. A pick is worn at
// once: its first picture on the first piece, its second (when it has exactly two) on the
// second; a one-piece pick leaves the second piece as it was.
#include <memory>

#include "core/data/so_pos_local_make_up.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class SpriteRenderer;

class FaceDecor : public Component {
 public:
  Ref<SpriteRenderer> sprite1;
  Ref<SpriteRenderer> sprite2;
  std::shared_ptr<SO_PosLocalMakeUp> _dataPos;  // the level's decoration places, loaded when created

  // Loads the place table and listens to the picks.
  void Awake() override;
};

}  // namespace rp
