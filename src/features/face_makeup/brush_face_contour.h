#pragma once
// BrushFaceContour: the contour brush with its compact. It needs no pick: as soon as it is
// brought out it takes the level's contour colour, the camera frames the face, and
// kCameraWait later it flies in, opens its compact (taking colour and knocking off the
// dust) and paints the contour. Once painted it flies out and the action is over.
#include <memory>

#include "core/data/so_color.h"
#include "features/masks/makeup_brush.h"

namespace rp {

class BrushFaceContour : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;
  static constexpr const char* kOpenClip = "open";

  std::shared_ptr<SO_Color> dataColor;  // the level's contour colour (entry 0)

  const char* LoopSound() const override { return "brush"; }

  void Initialize() override;

 protected:
  void OnPassDone() override;
};

}  // namespace rp
