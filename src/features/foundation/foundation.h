#pragma once
// Foundation: the foundation bottle. It asks for the face framing and waits kCameraWait
// with its lid clip ("open") frozen, flies in, waits kLidWait, then opens ("openLid"); when
// the lid is off its drag comes on and it announces itself (the drop points show their
// hints). Dragged onto a point not served yet it stops above it (`offset`) and presses
// ("Foundation-using"): at each "cream" event of the clip a drop of `waterDrop` leaves the
// nozzle (`posShoot`) with "press_foundation" and a light tap, and falls exactly onto the
// point (the nozzle's height above it at that moment). After countCream points it flies out
// and the tool box brings the puff (`nextTool`).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/character/feature_ref.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/foundation/i_foundation_features.h"

namespace rp {

class GameObject;
class SkeletonAnimation;
class Template;

class Foundation : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr float kLidWait = 0.3f;      // seconds from the arrival to the lid opening
  static constexpr float kSettleTime = 0.25f;  // seconds onto the point
  static constexpr const char* kOpenClip = "open";
  static constexpr const char* kUseClip = "Foundation-using";

  std::vector<FeatureRef<IPosFoundation>> LisPosFoundation;  // points served so far
  int countCream = 0;                     // points to serve (the template must say)
  Vec3 offset;                            // where the bottle stops, from the point
  Ref<SkeletonAnimation> skeleton;        // the bottle's rig
  std::shared_ptr<Template> waterDrop;    // the falling drop, from the object pool
  Ref<GameObject> posShoot;               // the nozzle
  TypeOfAction nextTool = TypeOfAction::ApplyFoundation;  // the tool that follows
  std::string creamEvent = "cream";       // the clip's event at which a drop leaves
  std::function<void()> storeCallBack;    // the point's side of each drop

  void Initialize() override;
  // Counts a point not served yet.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Stops above the point and presses; `callBack` runs as each drop lands.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  void AwakeTool() override;

 private:
  void OpenLid();
  void Arrive();
  void OnEvent(const std::string& name);
  void AfterPress();

  bool arrived_ = false;
};

}  // namespace rp
