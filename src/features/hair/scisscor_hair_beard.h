#pragma once
// ScisscorHairBeard: the hair scissors that cut away a long beard and then long hair, piece
// by piece. They come up to the bottom of the view below the tool-enable point, take the
// finger and announce themselves (the beard shows its hint and its pieces can be cut; the
// eyes follow the scissors). Every piece they touch falls at once; snipping keeps one
// "cut" loop and one sound going while pieces keep falling, and stops kStopCut seconds
// after the last. When the last hair piece has fallen (DoneBrush with ScissorHairBeard)
// they let go of the finger and fly out, ending the action.
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class SkeletonAnimation;

class ScisscorHairBeard : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kArriveTime = 1.0f;  // seconds of the move up to the work place
  static constexpr float kBelowEnable = 4.0f;  // how far below the tool-enable point it works
  static constexpr float kStopCut = 0.5f;      // seconds of frame time without a cut before it stops
  static constexpr const char* kLoopSound = "hair_scissor";

  Ref<SkeletonAnimation> skeleton;  // "idle" and "cut", found among the children
  bool isCutting = false;           // the "cut" loop and the sound are playing

  // Moves to the work place, then takes the finger and announces itself.
  void Initialize() override;
  // Counts a piece of beard or hair: it falls at once.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Drops the piece (`callBack`) and keeps the snipping going.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;
  // Counts down the snipping after the last cut.
  void Update() override;
  void OnDestroy() override;

 protected:
  // Finds the rig, switches the drag off and listens for the last piece.
  void AwakeTool() override;

 private:
  void Arrive();
  void StopCutting();
  void Finish();

  bool arrived_ = false;
  float stopIn_ = 0;  // seconds of snipping left without a new cut
};

}  // namespace rp
