#pragma once
// BrushEyebrow: the brow brush, a makeup brush. It waits, frozen at the start of its "open"
// clip, for the brow pick; then it takes the pick's colour (bristles and pan), frames the
// first brow and, 1.05 s later, flies in. On the first brow it plays "open" (the pan opens,
// the bristles pick up colour with a puff of dust) before it starts painting; the second
// brow it paints at once, 1.01 s after the first is done and the camera has turned. Each
// brow is done at minCompleteProgress restored, when the finger lifts. After the second brow
// the final pick opens and the brush goes.
#include <memory>

#include "core/data/so_color.h"
#include "core/data/so_option.h"
#include "features/masks/makeup_brush.h"

namespace rp {

class BrushEyebrow : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;    // seconds from the pick to the first fly-in
  static constexpr float kNextBrowWait = 1.01f;  // seconds from the first brow to the second fly-in
  static constexpr const char* kOpenClip = "open";
  static constexpr int kBrows = 2;

  std::shared_ptr<SO_Color> dataColor;  // "SO_DATA/<level>/Color/Eyebrow", loaded when created
  int cntComplete = 0;                  // brows finished

  // Drag and tilt off, rig frozen.
  void Initialize() override;
  const char* LoopSound() const override { return "brush"; }

 protected:
  // Loads the colours and listens for the pick.
  void AwakeTool() override;
  // The tilt follows the drag.
  void OnReacting() override;
  // Counts the brow; the next brow or the final pick.
  void OnPassDone() override;

 private:
  void OnChooseOption(const DataPick& _pick);
  // Flies in; on the first brow plays "open" first; then paints.
  void Entrance();
  void SetTilt(bool _on);

  bool picked_ = false;
};

}  // namespace rp
