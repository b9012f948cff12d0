#pragma once
// StrokeEyeLash: the small lash brush the tweezers bring out for one eye. It appears at the
// tool spawn point frozen at the start of its "open" clip, flies in, opens, and then paints
// the eye's finished lashes in (Restore). At minCompleteProgress restored, when the finger
// lifts, the lashes are done: it tells the tweezers (doneStroke) and goes.
#include <functional>

#include "core/tools/i_spawn.h"
#include "engine/ref.h"
#include "features/masks/paint_tool.h"

namespace rp {

class SkeletonAnimation;

class StrokeEyeLash : public PaintTool, public ISpawn {
 public:
  static constexpr const char* kOpenClip = "open";

  Ref<SkeletonAnimation> skeleton;  // its rig
  std::function<void()> doneStroke;  // set by the tweezers: run once the lashes are painted

  // At the tool spawn point, frozen at the start of "open"; flies in, opens, paints.
  void Initialize() override;

 protected:
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Restore; }
  // DoneBrush(StrokeEyeLash), the tweezers' callback, and it goes.
  void OnPassDone() override;
};

}  // namespace rp
