#pragma once
// BrushLip: the lipstick. It waits frozen at the tool spawn point for the pick, takes the
// pick's colour, the camera frames the face, and kCameraWait later it flies in, twists up
// and paints the upper lip, then at once the lower (the lips count them). After the two
// lips it flies out and hands over to the final pick.
#include <memory>

#include "core/data/so_color.h"
#include "features/masks/makeup_brush.h"

namespace rp {

class BrushLip : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;
  static constexpr int kLips = 2;
  static constexpr const char* kOpenClip = "open";

  std::shared_ptr<SO_Color> dataColor;  // the level's lipstick colours, one per pick

  const char* LoopSound() const override { return "lipstick"; }

  void Initialize() override;

 protected:
  // Loads the colours and listens to the pick.
  void AwakeTool() override;
  void OnPassDone() override;
};

}  // namespace rp
