/*
 * Turns the drag off, asks for the camera framing, and after kCameraWait flies in and starts the
 * pass. When the pass is done, DoneBrush tells the nose feature to go. OnWorking keeps the flag
 * and the loop sound in step.
 */
#include "features/acne/brush_acne_peek.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "engine/engine.h"

namespace rp {

void BrushAcnePeek::AwakeTool() {
  SetDrag(false);
}

void BrushAcnePeek::Initialize() {
  SetDrag(false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] { FlyIn([this] { StartPass(); }); });
}

void BrushAcnePeek::OnPassDone() {
  if (IMoveToolEnd* move = moveToolEnd()) {
    // With a mover, DoneBrush waits for the exit move's callback; without one it is published at
    // once and the brush destroys itself.
    move->MoveWhenEndTool([] { RxManager::DoneBrush().Publish(TypeOfAction::BrushAcnePeek); });
  } else {
    RxManager::DoneBrush().Publish(TypeOfAction::BrushAcnePeek);
    DestroyTool();
  }
}

void BrushAcnePeek::OnWorking(bool _working) {
  isPlayingAudio = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_working) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
}

}  // namespace rp
