#pragma once
// Razor: the small razor that shaves off the untidy brows, one brow after the other. For
// each brow it frames that eye, waits 1.05 s and glides (1 s) to the tool-enable point,
// where it starts its pass; the brow coordinator hands the brow to the paint surface to be
// cleared (Erase) and arms the brow's trigger. While the finger is down with the blade on a
// brow, the cut hairs fly, the razor hums and buzzes; leaving the brow stops all three at
// once. A brow cleared to minCompleteProgress is done when the finger lifts; one cleared
// completely is done kFullClearWait later even with the finger down. After the second brow
// the face framing returns, the razor goes and, 1.05 s later, the action is done.
#include "core/tools/i_spawn.h"
#include "engine/ref.h"
#include "features/masks/paint_tool.h"
#include "features/shaving/vibration_loop.h"

namespace rp {

class Collider2D;
class GameObject;
class ParticleEmitter;
class Transform;

class Razor : public PaintTool, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;    // seconds from the framing to the glide
  static constexpr float kGlideTime = 1.0f;      // seconds to the tool-enable point
  static constexpr float kFullClearWait = 1.0f;  // seconds from a cleared brow to its end
  static constexpr float kDoneActionWait = 1.05f;  // seconds from the razor's going to the action's end
  static constexpr const char* kLoopSound = "shave_eyebrow";
  static constexpr int kBrows = 2;

  Ref<ParticleEmitter> effect;      // the cut hairs
  Ref<Collider2D> _collider;        // the blade's trigger
  int cntComplete = 0;              // brows finished
  Ref<GameObject> _transEyebrow;    // the untidy brow under the blade, if any
  bool isDone = false;              // the brow is fully cleared and the end countdown runs
  bool isPlayingEffect = false;     // hairs, hum and buzz are running

  // Frames the next brow and glides in to shave it.
  void Initialize() override;

  // Meeting a brow puts it under the blade.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Leaving it stops the hairs, the hum and the buzz at once.
  void OnTriggerExit2D(Collider2D& other) override;
  // The end countdown of a fully cleared brow.
  void Update() override;

 protected:
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Erase; }
  // The razor works while the blade is on a brow.
  bool IsWorking() const override;
  void OnWorking(bool _working) override;
  // Places the hairs and watches for the brow to be fully cleared.
  void WhileWorking() override;
  // The blade's trigger arms.
  void OnReacting() override;
  void OnPassDone() override;

 private:
  VibrationLoop vibration_;
  float endTimer_ = 0;
  Ref<GameObject> lastBrow_;  // the brow shaved last: the action's end dies with the character
};

}  // namespace rp
