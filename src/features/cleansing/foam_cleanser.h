#pragma once
// FoamCleanser: the cleanser bottle. It asks for the face framing and flies in after
// kCameraWait; on arrival its drag comes on and it announces itself (the cream dots show
// their hints). Dragged onto a dot not creamed yet it settles beside it (`offset`) and
// squeezes ("cleaner-use"): at each "cream" event of the clip the dot gets its cream, with
// "squeeze_cleanser" and a light tap. After countCream dots it flies out and the tool box
// brings the massaging hands (`hand`).
#include <functional>
#include <string>
#include <vector>

#include "core/character/feature_ref.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/cleansing/i_cleansing_features.h"

namespace rp {

class SkeletonAnimation;

class FoamCleanser : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr float kSettleTime = 0.25f;  // seconds onto the squeeze point
  static constexpr const char* kUseClip = "cleaner-use";

  std::vector<FeatureRef<IPosFoamCleanser>> ListPosCream;  // dots creamed so far
  int countCream = 3;                                      // dots to cream
  Vec3 offset;                                             // the squeeze point from the dot
  Ref<SkeletonAnimation> skeleton;                         // the bottle's rig
  TypeOfAction hand = TypeOfAction::HandClean;             // the tool that follows
  std::string creamEvent = "cream";                        // the clip's event at which cream lands
  std::function<void()> storeCallBack;                     // the dot's side of the squeeze

  void Initialize() override;
  // Counts a dot not creamed yet.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles beside the dot and squeezes; `callBack` creams it at the clip's cream event.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Switches the drag off and listens to the rig's events.
  void AwakeTool() override;

 private:
  void Arrive();
  void OnEvent(const std::string& name);
  void AfterSqueeze();

  bool arrived_ = false;
};

}  // namespace rp
