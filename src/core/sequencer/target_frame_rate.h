#pragma once
// TargetFrameRate: sets the engine's frame-rate target when it is created.
#include "engine/component.h"

namespace rp {

class TargetFrameRate : public Component {
 public:
  int framerateTarget = 60;  // frames a second

  void Awake() override;
};

}  // namespace rp
