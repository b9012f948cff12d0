#pragma once
// BrushMask: the sheet-mask brush, brought out by the mask box. Created, it asks for the
// face framing and loads the level's mask colours ("SO_DATA/<level>/Color/BrushMask");
// called to the box (MoveToBox) it goes to the pick-up point, tints the cream on its
// bristles (the rig's "change_color" part, colour 0) and dips ("take-mask"), lets the box
// go, flies in and starts its paint pass: the mask feature hands over the cream layer in
// Restore mode, so brushing paints the mask on. The drag and the tilt come on a moment
// later; the spreading sound loops only while the brush actually prints on the cream. At
// minCompleteProgress restored the cream covers its whole layer, the brush flies out and
// DoneBrush(BrushMask) follows: the mask dries and its peel-off overlay ends the action.
#include <memory>

#include "core/tools/i_move_to_box.h"
#include "core/tools/i_spawn.h"
#include "engine/ref.h"
#include "features/masks/paint_tool.h"

namespace rp {

class RotateToolMakeUp;
class SkeletonAnimation;
class SO_Color;

class BrushMask : public PaintTool, public IMoveToBox, public ISpawn {
 public:
  static constexpr float kToBoxTime = 0.5f;  // seconds to the box's pick-up point
  static constexpr const char* kTakeClip = "take-mask";
  static constexpr const char* kIdleClip = "idle-color";
  static constexpr const char* kCreamSlot = "change_color";
  static constexpr const char* kLoopSound = "spread_mask";

  Ref<SkeletonAnimation> skeleton;   // the brush's rig
  std::shared_ptr<SO_Color> dataColor;  // the level's mask colours; entry 0 tints the cream
  Ref<RotateToolMakeUp> rotateTool;  // the tilt, found among the children
  bool isPlayingAudio = false;       // the spreading loop is playing

  // Asks for the face framing and loads the level's colours.
  void Initialize() override;
  // Goes to `posMove`, takes its load and runs `doneMoveToBox` (the box leaves), then flies
  // in and starts its pass.
  void MoveToBox(Vec3 posMove, std::function<void()> doneMoveToBox) override;

 protected:
  // Switches the drag and the tilt off.
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Restore; }
  void OnWorking(bool _working) override;
  // The tilt follows the brush from now on.
  void OnReacting() override;
  // The fly-out, then DoneBrush(BrushMask).
  void OnPassDone() override;

 private:
  void TakeLoad(std::function<void()> doneMoveToBox);
  void SetTilt(bool _on);
};

}  // namespace rp
