/*
 * Drives start-up as one wrapped sequence: Init guards and starts it, Run yields the routine of
 * each step in turn, and the failure callback marks and logs without stopping Run.
 */
#include "sdk/core/startup/kovrin_main.h"

#include "sdk/core/host/k_game_obj.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/sequences/sequence_wrap.h"
#include "sdk/core/startup/i_k_init.h"

namespace kovrin {

void KovrinMain::Init() {
  if (running_ || !ExecStates::CanStart(state_)) return;
  running_ = true;
  auto sequence = std::make_shared<SequenceWrap>([this] { return Run(); },
                                                 [this](std::exception_ptr error) {
                                                   state_ = ExecState::Failed;
                                                   CoreLogger().Warning("SDK start-up: a step failed", error);
                                                 });
  // A failed step does not clear running_, so the Failed state it sets cannot let a second Init in
  // during the run.
  host_.StartSequence(std::move(sequence), [this] { running_ = false; });
}

SeqRoutine KovrinMain::Run() {
  state_ = ExecState::Processing;
  // Run stays suspended at the yield, so a step's Init is not called until the routine before it
  // has ended.
  for (IKInit* step : steps_) co_yield step->Init();
  state_ = ExecState::Succeed;
  CoreLogger().Info("SDK start-up complete");
  OnInitComplete.Raise();
}

}  // namespace kovrin
