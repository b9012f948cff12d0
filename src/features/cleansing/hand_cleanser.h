#pragma once
// HandCleanser: the massaging hands. They fly in over the face and follow the finger; each
// physics step in which the finger is down and the hands move (a rub back and forth over
// the face), the foam grows by `speed` (Foam tells the face), the hands' clip plays and the
// massage loop sounds; with no finger down, or the hands held still, all of that stops and
// the foam stays where it is. When the foam is full the sound stops, DoneAction hands over
// (here: the tool box brings the sponge, `clearFoam`) and the hands go.
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class SkeletonAnimation;

class HandCleanser : public ToolMakeUp, public ISpawn {
 public:
  static constexpr const char* kRubClip = "massage";
  static constexpr const char* kLoopSound = "face_massage";
  // World units the hands must move in one physics step for it to count as rubbing.
  static constexpr float kRubStep = 0.004f;

  Ref<SkeletonAnimation> animator;  // the hands' rig, found among the children
  float currentFoamAlpha = 0;       // the foam so far, 0 to 1
  float speed = 2e-5f;              // foam per physics step of rubbing
  TypeOfAction clearFoam = TypeOfAction::ClearFoam;  // the tool that follows
  bool isPlayingAudio = false;

  // Flies in over the face; on arrival the drag comes on and the hands announce themselves.
  void Initialize() override;
  void FixedUpdate() override;
  // Hands that go never leave the loop running.
  void OnDisable() override;

 protected:
  void AwakeTool() override;
  // The foam is full: the sponge comes.
  virtual void DoneAction();
  // Tells the face how far the foam has come.
  virtual void Foam();

 private:
  void Arrive();
  void SetRubbing(bool _on);

  bool arrived_ = false;
  bool rubbing_ = false;
  Vec3 last_;
};

}  // namespace rp
