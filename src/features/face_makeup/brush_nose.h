#pragma once
// BrushNose: a nose brush, one for the contour along the nose and one for the highlight down
// its bridge. The first of a pair is brought out by the action: the camera frames the
// face and kCameraWait later it flies in; once its layer is painted it flies out and the
// tool box brings out `brushNext`, which comes in at once (no camera move, no wait), paints
// the other layer and ends the action. No palette: the nose brushes carry their powder.
#include "features/masks/makeup_brush.h"

namespace rp {

class BrushNose : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;

  TypeOfAction brushNext = TypeOfAction::None;  // the nose brush that follows, or None

  const char* LoopSound() const override { return "brush"; }

  void Initialize() override;

 protected:
  void OnPassDone() override;
};

}  // namespace rp
