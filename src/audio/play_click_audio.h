#pragma once
// PlayClickAudio: put on a button, every click of it plays the button click sound. A
// scene object without a button gets one.
#include "engine/ref.h"
#include "engine/ui/button.h"

namespace rp {

class PlayClickAudio : public Component {
 public:
  Ref<Button> button;

  void Awake() override;
};

}  // namespace rp
