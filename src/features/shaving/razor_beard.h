#pragma once
// RazorBeard: the razor that clears the shaving foam (and the stubble under it) off the
// lower face. It waits 1.05 s, flies in, and clears the foam layer (Erase), the eyes
// following it; while its blade works the foam it hums and buzzes. At minCompleteProgress
// cleared, when the finger lifts, the foam is gone entirely, leaving clean skin; the razor
// flies out and the action is done.
#include "core/tools/i_spawn.h"
#include "features/masks/paint_tool.h"
#include "features/shaving/vibration_loop.h"

namespace rp {

class RazorBeard : public PaintTool, public ISpawn {
 public:
  static constexpr float kSpawnWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr const char* kLoopSound = "shave_eyebrow";

  bool isPlayingAudio = false;

  // Drag off; flies in after kSpawnWait and starts its pass.
  void Initialize() override;

 protected:
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Erase; }
  void OnWorking(bool _working) override;
  // DoneBrush(RazorBeard), the fly-out, then the action's end.
  void OnPassDone() override;

 private:
  VibrationLoop vibration_;
};

}  // namespace rp
