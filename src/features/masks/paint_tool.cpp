/*
 * Carries a paint pass from its delayed start to its finish. StartPass leads to `enable` being
 * set, FixedUpdate then either reports work or tries the release check, and a passed check clears
 * `enable` again. The surface is fetched through its Instance at each use and tested for null, so
 * without one the tool neither works nor finishes. The working flag changes only in SetWorking,
 * which turns per-step polling into single OnWorking calls.
 */
#include "features/masks/paint_tool.h"

#include "core/events/rx_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

void PaintTool::StartPass(bool _eyesFollow, bool _announce) {
  if (ScratchCardCustom* surface = ScratchCardCustom::Instance()) surface->SetDataFromTool(textMask, transform());
  if (_announce) RxManager::ActiveTool().Publish(_typeAction);
  if (_eyesFollow) RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
  DelaySeconds(kEnableWait, [this] {
    SetIsDoneAction(false);
    enable = true;
    SetDrag(true);
    OnReacting();
  });
}

void PaintTool::FreezeAt(SkeletonAnimation* rig, const std::string& name) {
  if (!rig) return;
  rig->Play(name, false);
  rig->SetFreeze(true);
}

void PaintTool::PlayOnce(SkeletonAnimation* rig, const std::string& name, std::function<void()> done) {
  // Wrapped before the branch, so the immediate fallback and the clip's end run the same guarded
  // callback.
  std::function<void()> guarded = GuardedBy(*this, std::move(done));
  if (!rig || !rig->Play(name, false, guarded)) {
    guarded();
    return;
  }
  // Lifts a freeze that FreezeAt may have left on the rig.
  rig->SetFreeze(false);
}

void PaintTool::FixedUpdate() {
  if (!enable) return;
  // This holds on each step without a finger, not just on the lift, so a condition in PassMayEnd
  // that comes true later still ends the pass.
  if (engine().input().touchCount() == 0) {
    SetWorking(false);
    OnReleaseTouch();
    return;
  }
  const bool working = IsWorking();
  SetWorking(working);
  if (working) WhileWorking();
}

bool PaintTool::IsWorking() const {
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  return surface && surface->IsScratched();
}

void PaintTool::OnReleaseTouch() {
  if (IsDoneAction()) return;
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  if (!surface) return;
  const bool reached = PassDirection() == ScratchMode::Restore ? surface->CheckProgessRestore(minCompleteProgress)
                                                                : surface->CheckProgessErase(minCompleteProgress);
  if (!reached || !PassMayEnd()) return;
  SetIsDoneAction(true);
  // All state is settled and the surface's pass ended before OnPassDone, so an override can call
  // StartPass there without these lines undoing it.
  enable = false;
  SetDrag(false);
  SetWorking(false);
  surface->EndScratch();
  OnPassDone();
}

void PaintTool::OnDisable() { SetWorking(false); }

void PaintTool::SetWorking(bool _working) {
  if (_working == working_) return;
  working_ = _working;
  OnWorking(_working);
}

}  // namespace rp
