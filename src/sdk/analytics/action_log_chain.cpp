/*
 * Links each action log to the one before it. KActionLog's constructor calls Next, which reads and
 * advances the shared state under one lock, so logs made on several threads still form one
 * sequence.
 */
#include "sdk/analytics/action_log_chain.h"

#include "sdk/analytics/game_stop_sender.h"
#include "sdk/analytics/k_action_log.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/analytics/k_guid.h"
#include "sdk/analytics/play_time_check_service.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

ActionLogChain::Step ActionLogChain::Next(KAnalytics& analytics, const std::string& actionName) {
  bool first = false;
  Step step;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (sessionGuid_.empty()) {
      sessionGuid_ = KGuid::NewGuid();
      first = true;
    }
    const int64_t now = KTime::CurrentTimeSec(analytics.core().clock());
    // -1 marks a chain with no action yet: with the session started at 100 and now at 130, the
    // first step is "GameStart", 30 seconds.
    if (lastActionTime_ == -1) lastActionTime_ = analytics.playTime().SessionStartTime();
    step = {sessionGuid_, lastAction_, int(now - lastActionTime_)};
    lastActionTime_ = now;
    lastAction_ = actionName;
  }
  // Runs after the lock is released, since the handlers make action logs, which re-enter Next and
  // take the same non-recursive mutex.
  if (first) RegisterHandlers(analytics);
  return step;
}

void ActionLogChain::RegisterHandlers(KAnalytics& analytics) {
  KGameObj& host = analytics.core().host();
  onContinue_ = host.OnGameContinue.Subscribe([&analytics] { KActionLog(analytics, "GameContinue").Send(); });
  onStop_ = host.OnGameStop.Subscribe(
      [&analytics] { analytics.stopSender().Send(KActionLog(analytics, "GameStop").Wrap()); });
}

}  // namespace kovrin
