/*
 * Owns the analytics services and ties their work to its own lifetime. Worker tasks pass through
 * Guarded, whose gate the destructor closes before any member goes away.
 */
#include "sdk/analytics/k_analytics.h"

#include "sdk/core/kovrin_core.h"

namespace kovrin {

KAnalytics::KAnalytics(KovrinCore& core)
    : core_(core),
      configs_(core.config()),
      stopSender_(*this),
      playTime_(*this),
      retention_(*this),
      sendService_([this] { return std::make_unique<LogSendService>(*this); }) {}

KAnalytics::~KAnalytics() {
  {
    // The exclusive lock waits for guarded work holding the shared one, so guarded work must not
    // destroy this object itself.
    std::unique_lock<std::shared_mutex> closed(gate_->mutex);
    gate_->alive = false;
  }
  Shutdown(std::chrono::milliseconds(0));
}

std::function<void()> KAnalytics::Guarded(std::function<void()> work) {
  // The closure shares ownership of the gate, so a task run after the destructor still finds a
  // valid mutex and skips its work.
  return [gate = gate_, work = std::move(work)] {
    std::shared_lock<std::shared_mutex> open(gate->mutex);
    if (gate->alive) work();
  };
}

void KAnalytics::StartServices() {
  if (started_) return;
  started_ = true;
  playTime_.Start();
  retention_.Start();
  // The queue saved by an earlier run comes back, and its flushing starts, with the game.
  SendService();
}

void KAnalytics::Shutdown(std::chrono::milliseconds grace) {
  if (shutDown_) return;
  shutDown_ = true;
  stopSender_.Stop(grace);
}

}  // namespace kovrin
