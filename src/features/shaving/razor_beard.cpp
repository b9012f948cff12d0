/*
 * Runs the beard razor's pass from the delayed fly-in to the end of the action, switching the
 * working sound and the vibration together.
 */
#include "features/shaving/razor_beard.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"

namespace rp {

void RazorBeard::AwakeTool() { SetDrag(false); }

void RazorBeard::Initialize() {
  SetDrag(false);
  DelaySeconds(kSpawnWait, [this] { FlyIn([this] { StartPass(true); }); });
}

void RazorBeard::OnWorking(bool _working) {
  isPlayingAudio = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_working) {
    feedback.PlayLoopSound(kLoopSound);
    vibration_.Start(*this);
  } else {
    feedback.StopLoopSound(kLoopSound);
    vibration_.Stop();
  }
}

void RazorBeard::OnPassDone() {
  // DoneBrush goes out before the fly-out and DoneActionMakeUp after it; with no fly-out component
  // both go out at once and the tool is destroyed here.
  RxManager::DoneBrush().Publish(_typeAction);
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool([] { RxManager::DoneActionMakeUp().Publish(true); });
    return;
  }
  RxManager::DoneActionMakeUp().Publish(true);
  DestroyTool();
}

}  // namespace rp
