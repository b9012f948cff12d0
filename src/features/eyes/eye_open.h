#pragma once
// EyeOpen: the pictures of an open eye (white, iris, lid) under one object, which the
// eye-state coordinator shows while the eyes are open.
#include "engine/component.h"
#include "features/eyes/i_eye_open.h"

namespace rp {

class EyeOpen : public Component, public IEyeOpen {
 public:
  // Shows or hides its own object.
  void Active(bool _on) override;
};

}  // namespace rp
