#pragma once
// BrushFaceBlush: the blush brush with its compact. It waits frozen at the tool spawn point
// for the pick; a pick with blush tints the brush and the powder in the pick's colour, the
// camera frames the face, and the brush flies in, opens its compact (taking colour and
// knocking off the dust), then paints the cheeks. When they are painted it flies out and
// hands over to the final pick. A pick without blush ends the action at once: the brush
// goes and the next action follows kEmptyNextWait later.
#include <memory>

#include "core/data/so_color.h"
#include "core/data/so_option.h"
#include "features/masks/makeup_brush.h"

namespace rp {

class BrushFaceBlush : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;    // seconds from the camera move to the fly-in
  static constexpr float kEmptyNextWait = 1.0f;  // seconds from an empty pick to the next action
  static constexpr const char* kOpenClip = "open-brush-phan-ma";

  std::shared_ptr<SO_Color> dataColor;  // the level's blush colours, one per pick

  const char* LoopSound() const override { return "brush"; }

  // Drag and tilt off; the brush is frozen until the pick.
  void Initialize() override;

 protected:
  // Loads the colours and listens to the pick.
  void AwakeTool() override;
  void OnPassDone() override;

 private:
  void OnPick(const DataPick& _pick);
  void EndEmpty();
};

}  // namespace rp
