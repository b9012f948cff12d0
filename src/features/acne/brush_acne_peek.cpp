#include "features/acne/brush_acne_peek.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/sprite.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

void BrushAcnePeek::AwakeTool() {
  SetDrag(false);
}

void BrushAcnePeek::Initialize() {
  SetDrag(false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void BrushAcnePeek::Arrive() {
  if (ScratchCardCustom* surface = ScratchCardCustom::Instance()) surface->SetDataFromTool(textMask, transform());
  RxManager::ActiveTool().Publish(_typeAction);
  DelaySeconds(kEnableWait, [this] {
    enable = true;
    SetDrag(true);
  });
}

void BrushAcnePeek::FixedUpdate() {
  if (!enable) return;
  if (engine().input().touchCount() == 0) {
    SetAudio(false);
    OnReleaseTouch();
    return;
  }
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  SetAudio(surface && surface->IsScratched());
}

void BrushAcnePeek::OnReleaseTouch() {
  if (IsDoneAction()) return;
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  if (!surface || !surface->CheckProgessRestore(minCompleteProgress)) return;
  SetIsDoneAction(true);
  SetDrag(false);
  enable = false;
  SetAudio(false);
  surface->EndScratch();
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool([] { RxManager::DoneBrush().Publish(TypeOfAction::BrushAcnePeek); });
  } else {
    RxManager::DoneBrush().Publish(TypeOfAction::BrushAcnePeek);
    DestroyTool();
  }
}

void BrushAcnePeek::OnDisable() { SetAudio(false); }

void BrushAcnePeek::SetAudio(bool _on) {
  if (_on == isPlayingAudio) return;
  isPlayingAudio = _on;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_on) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
}

}  // namespace rp
