#pragma once
// Shower: the shower head that wets the hair. It flies in and announces itself (the wet
// hair shows its hint and arms its trigger). Dragged onto the hair it settles at the hint's
// point, sprays ("shower" with its sound) and the hair turns wet over exactly the length of
// the spray (timeAnimShower, read from the clip when it is created); when the spray is over
// it flies out and the action is done.
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class Collider2D;
class SkeletonAnimation;

class Shower : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kSettleTime = 0.5f;  // seconds onto the hair
  static constexpr const char* kIdleClip = "idle";
  static constexpr const char* kSprayClip = "shower";

  Ref<SkeletonAnimation> skeleton;  // the shower's rig
  float timeAnimShower = 0;         // seconds of the spray, read from the clip
  Ref<Collider2D> _collider;        // its trigger

  void Initialize() override;
  // Counts the wet-hair feature, once.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles at the hair's point; `callBack` starts the hair's wetting.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Reads the spray's length, finds its trigger and switches the drag off.
  void AwakeTool() override;

 private:
  void Arrive();
  void Sprayed();

  bool arrived_ = false;
};

}  // namespace rp
