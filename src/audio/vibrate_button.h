#pragma once
// VibrateButton: put on a button, every click of it gives a light tap (when vibration is on).
#include "engine/ref.h"
#include "engine/ui/button.h"

namespace rp {

class VibrateButton : public Component {
 public:
  Ref<Button> button;

  void Awake() override;
};

}  // namespace rp
