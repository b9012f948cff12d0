#pragma once
// ApplyFoundation: the puff that pats the foundation out. It flies in, starts its pass on
// the foundation layer (Restore: patting paints it in) with the eyes following it, and a
// moment later reacts to the finger. Its trigger counts every drop point it passes over,
// each once, in any order. While it pats the layer it loops "pat_foundation" and its clip
// "tan-nen", else "idle-tan-nen". It finishes only when both hold as the finger lifts: the
// layer has reached minCompleteProgress and countCream distinct points have been touched.
// Then DoneBrush(ApplyFoundation), the fly-out and the end of the action.
#include <vector>

#include "core/character/feature_ref.h"
#include "core/tools/i_spawn.h"
#include "engine/ref.h"
#include "features/foundation/i_foundation_features.h"
#include "features/masks/paint_tool.h"

namespace rp {

class SkeletonAnimation;

class ApplyFoundation : public PaintTool, public ISpawn {
 public:
  static constexpr const char* kPatClip = "tan-nen";
  static constexpr const char* kIdleClip = "idle-tan-nen";
  static constexpr const char* kLoopSound = "pat_foundation";

  Ref<SkeletonAnimation> skeleton;                           // the puff's rig
  int countCream = 0;                                        // points to touch (the template must say)
  std::vector<FeatureRef<IPosFoundation>> LisPosFoundation;  // points touched
  bool isPlayingAudio = false;

  void Initialize() override;
  // Counts a drop point not touched yet; the drag stays on.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Distinct points touched so far.
  int Touched() const;

 protected:
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Restore; }
  bool PassMayEnd() const override { return Touched() >= countCream; }
  void OnWorking(bool _working) override;
  void OnPassDone() override;
};

}  // namespace rp
