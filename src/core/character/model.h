#pragma once
// Model: the finished-look figure on the end screen. It stands on the bottom edge of the
// view when created and removes itself when every tool on screen is cleared away.
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace rp {

class Model : public Component {
 public:
  Ref<GameObject> container;  // the figure's movable root

  // Places the container and listens for DestroyToolMakeUp.
  void Awake() override;
};

}  // namespace rp
