#pragma once
// ShavingFoam: the shaving brush that lathers the stubble. It frames the lower face, waits
// 1.05 s frozen at the start of its "open" clip, flies in and plays "open" (the brush
// whips up its lather); then it holds its "idle_brush" pose and paints the beard's foam
// layer in (Restore). At minCompleteProgress restored, when the finger lifts, the foam
// covers the whole layer, the brush flies out and hands over to the razor of `typeRazor`
// itself, without a step change.
#include "core/data/type_of_action.h"
#include "core/tools/i_spawn.h"
#include "engine/ref.h"
#include "features/masks/paint_tool.h"

namespace rp {

class SkeletonAnimation;

class ShavingFoam : public PaintTool, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr const char* kOpenClip = "open";
  static constexpr const char* kIdleClip = "idle_brush";

  Ref<SkeletonAnimation> skeleton;                 // its rig
  TypeOfAction typeRazor = TypeOfAction::RazorBeard;  // the razor it hands over to

  // Frozen at the start of "open", frames the face, flies in after kCameraWait.
  void Initialize() override;

 protected:
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Restore; }
  // The fly-out, then DoneBrush(ShaveFoam) and the razor comes out.
  void OnPassDone() override;

 private:
  void HandOver();
};

}  // namespace rp
