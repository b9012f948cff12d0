/*
 * Runs the sponge from fly-in to fly-out around the pass that PaintTool carries out, and reports
 * the action done at the end.
 */
#include "features/cleansing/clear_foam.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "engine/engine.h"

namespace rp {

void ClearFoam::AwakeTool() { SetDrag(false); }

void ClearFoam::Initialize() {
  SetDrag(false);
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { StartPass(true); });
  else StartPass(true);
}

void ClearFoam::OnWorking(bool _working) {
  // The flag and the loop change together, so isPlayingAudio mirrors the sound.
  isPlayingAudio = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_working) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
}

void ClearFoam::OnPassDone() {
  // Captures nothing, so it does not depend on the sponge when the fly-out calls it.
  auto done = [] { RxManager::DoneActionMakeUp().Publish(true); };
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool(done);
  } else {
    done();
    DestroyTool();
  }
}

}  // namespace rp
