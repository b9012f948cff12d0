#pragma once
// Scissors: the small scissors that trim the nose hairs. After the camera has framed the
// face they fly in and announce themselves (the nose hairs show their hints and arm their
// triggers). Dragged onto a nose hair they stop taking the finger, close in on its cutting
// point, start the hair's fade and snip for timeCut seconds; then they are free again until
// countNoseHair hairs are cut, when they fly out and end the action.
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class Collider2D;
class SkeletonAnimation;

class Scissors : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr float kApproach = 0.25f;    // seconds to close in on the cutting point
  static constexpr const char* kLoopSound = "scissors";

  Ref<SkeletonAnimation> skeleton;  // "idle" and "cut", found among the children
  int countNoseHair = 2;            // hairs to cut
  float timeCut = 2;                // seconds of one cut
  int completeNoseHair = 0;         // hairs cut so far
  Ref<Collider2D> _collider;        // the trigger at the blades' tip

  // Frames the face, flies in after kCameraWait, then takes the finger and announces itself.
  void Initialize() override;
  // Counts a nose hair that is waiting for the scissors, while no cut is running.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Closes in on `target`, starts the hair's fade (`callBack`) and snips for timeCut.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

  // The snipping sound stops with the scissors.
  void OnDestroy() override;

 protected:
  // Finds the rig and the trigger and switches the drag off.
  void AwakeTool() override;

 private:
  void Arrive();
  void EndCut();
  void SetWorking(bool _on);

  bool arrived_ = false;
  bool cutting_ = false;
};

}  // namespace rp
