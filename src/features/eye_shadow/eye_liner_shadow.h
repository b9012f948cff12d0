#pragma once
// EyeLinerShadow: the thin liner brush the eye-shadow brush calls in for the last stroke of
// an eye with some picks. It comes in from the tool spawn point in the stroke's colour,
// opens, paints that one stroke and goes, telling the eye-shadow brush when it starts and
// when it is done.
#include <functional>

#include "features/masks/makeup_brush.h"

namespace rp {

class EyeLinerShadow : public MakeupBrush {
 public:
  static constexpr const char* kOpenClip = "open";

  std::function<void()> _doneBrush;  // runs when the stroke is done

  const char* LoopSound() const override { return "eye_liner"; }

  // Nothing: the eye-shadow brush starts it through Init.
  void Initialize() override {}
  // At the tool spawn point in `_color`, frozen on its opening; flies in, opens, then starts
  // its stroke and runs `_onStart` (which hands the eye's last layer to the surface).
  void Init(Color _color, std::function<void()> _onStart, std::function<void()> _onDone);

 protected:
  void OnPassDone() override;
};

}  // namespace rp
