#pragma once
// DetecIpadDevice: sits on the UI canvas and adapts its scaling to the screen's shape.
// Screens wider than 0.59 (width / height) count as tablets and scale the UI by height,
// so the taller phone layout is not cut off; phones scale by width.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class CanvasScaler;

class DetecIpadDevice : public Component {
 public:
  // Width / height above which the screen is a tablet's.
  static constexpr float kTabletAspect = 0.59f;

  bool isTablet = false;
  Ref<CanvasScaler> scaler;  // the canvas's scaler, taken when created

  // Measures the main camera's aspect and sets the scaler's match.
  void Awake() override;
  bool IsTablet() const { return isTablet; }
};

}  // namespace rp
