#pragma once
// ClearFoam: the sponge that wipes the foam off. It flies in, starts its pass on the foam
// layer (the foam hands it over in Erase mode when it announces itself) with the eyes
// following it, and a moment later reacts to the finger. The sponge's loop sounds while it
// wipes foam. Once minCompleteProgress of the foam is gone, the rest vanishes, the sponge
// flies out and the action is done.
#include "core/tools/i_spawn.h"
#include "features/masks/paint_tool.h"

namespace rp {

class ClearFoam : public PaintTool, public ISpawn {
 public:
  static constexpr const char* kLoopSound = "facial_sponge";

  bool isPlayingAudio = false;

  void Initialize() override;

 protected:
  void AwakeTool() override;
  ScratchMode PassDirection() const override { return ScratchMode::Erase; }
  void OnWorking(bool _working) override;
  void OnPassDone() override;
};

}  // namespace rp
