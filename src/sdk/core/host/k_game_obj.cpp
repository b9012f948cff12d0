/*
 * Drives one frame and the switch between stopped and running. Focus, pause and quit all meet in
 * CheckGameStop and CheckGameContinue, where gameStop_ lets only real changes through: losing
 * focus and then being paused raises one stop. Exceptions from services and onEnd callbacks are
 * logged, so the rest still run.
 */
#include "sdk/core/host/k_game_obj.h"

#include "sdk/core/log/k_logger.h"
#include "sdk/core/sequences/sequence.h"

namespace kovrin {

void KGameObj::Update() {
  OnUpdate.Raise();
  // A sequence started by an OnUpdate handler joins here and takes its first step this frame. One
  // started from a step or an onEnd waits in started_, so sequences_ does not grow during the loop
  // below.
  for (Running& running : started_) sequences_.push_back(std::move(running));
  started_.clear();
  std::vector<Running> ended;
  for (size_t i = 0; i < sequences_.size();) {
    sequences_[i].sequence->Step();
    if (sequences_[i].sequence->Done()) {
      ended.push_back(std::move(sequences_[i]));
      // The erase moves the next sequence to index i, so i stays put.
      sequences_.erase(sequences_.begin() + long(i));
    } else {
      ++i;
    }
  }
  for (Running& running : ended) {
    if (!running.onEnd) continue;
    try {
      running.onEnd();
    } catch (...) {
      CoreLogger().Warning("the end of a sequence failed", std::current_exception());
    }
  }
}

void KGameObj::OnApplicationFocus(bool hasFocus) {
  if (!applicationRunning_) return;
  if (hasFocus) CheckGameContinue();
  else CheckGameStop();
}

void KGameObj::OnApplicationPause(bool paused) {
  if (!applicationRunning_) return;
  if (paused) CheckGameStop();
  else CheckGameContinue();
}

void KGameObj::OnApplicationQuit() {
  // Cleared first, so later focus or pause calls return early and cannot continue the game.
  applicationRunning_ = false;
  CheckGameStop();
}

void KGameObj::StartSequence(std::shared_ptr<Sequence> sequence, std::function<void()> onEnd) {
  if (sequence) started_.push_back({std::move(sequence), std::move(onEnd)});
}

void KGameObj::CheckGameStop() {
  if (gameStop_) return;
  gameStop_ = true;
  OnGameStop.Raise();
  for (ITerminalService* service : terminals_) {
    try {
      service->OnPostStop();
    } catch (...) {
      CoreLogger().Warning("a service failed at game stop", std::current_exception());
    }
  }
}

void KGameObj::CheckGameContinue() {
  if (!gameStop_) return;
  gameStop_ = false;
  for (IPioneerService* service : pioneers_) {
    try {
      service->OnPreContinue();
    } catch (...) {
      CoreLogger().Warning("a service failed at game continue", std::current_exception());
    }
  }
  OnGameContinue.Raise();
}

}  // namespace kovrin
