#pragma once
// BrushAcnePeek: the nose-strip brush. Once it has flown in it starts its paint pass; the
// blackheads feature hands over the strip layer in Restore mode, so brushing paints the
// strip in. With a finger down its spreading sound loops only while the brush actually
// prints on the strip. At minCompleteProgress restored the strip is laid in full, the brush
// flies out and DoneBrush(BrushAcnePeek) follows; the peel-off overlay then ends the action.
#include "core/tools/i_spawn.h"
#include "features/masks/paint_tool.h"

namespace rp {

class BrushAcnePeek : public PaintTool, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;   // seconds from Initialize to the fly-in
  static constexpr const char* kLoopSound = "spread_mask";

  bool isPlayingAudio = false;  // the spreading loop is playing

  // Asks the camera for the work framing, flies in after kCameraWait and starts its pass.
  void Initialize() override;

 protected:
  // Switches the drag off.
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Restore; }
  // The spreading loop follows the brush's work on the strip.
  void OnWorking(bool _working) override;
  // The fly-out, then DoneBrush(BrushAcnePeek).
  void OnPassDone() override;
};

}  // namespace rp
