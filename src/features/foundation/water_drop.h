#pragma once
// WaterDrop: one drop of foundation, taken from the object pool at the bottle's nozzle. It
// starts at half size and falls its distance in kFallTime while growing to full size; on
// arrival it runs the landing (the point gets its drop) and goes back to the pool.
#include "engine/component.h"
#include "features/foundation/i_foundation_features.h"

namespace rp {

class WaterDrop : public Component, public IWaterDrop {
 public:
  static constexpr float kFallTime = 0.5f;  // seconds of the fall

  void Shooting(float distance, std::function<void()> onLanded) override;
};

}  // namespace rp
