/*
 * Measures each foreground stretch from Start or the last continue to the next stop, and hands it
 * to the game-stop sender as a session log.
 */
#include "sdk/analytics/play_time_check_service.h"

#include "sdk/analytics/game_stop_sender.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/analytics/k_session_log.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

void PlayTimeCheckService::Start() {
  KovrinCore& core = analytics_.core();
  sessionStartTime_ = KTime::CurrentTimeSec(core.clock());
  // Set before subscribing, so the first stop has a real starting point.
  foregroundStartNanos_ = core.clock().MonotonicNanos();
  onStop_ = core.host().OnGameStop.Subscribe([this] {
    const KClock& clock = analytics_.core().clock();
    const auto stretch = std::chrono::nanoseconds(clock.MonotonicNanos() - foregroundStartNanos_);
    // Making the log also adds the stretch to the stored total for this mode; 61.9 s counts as 61.
    KSessionLog log(analytics_, kGameMode, std::chrono::duration_cast<std::chrono::milliseconds>(stretch), 0);
    analytics_.stopSender().Send(log.Wrap());
  });
  onContinue_ =
      core.host().OnGameContinue.Subscribe([this] { foregroundStartNanos_ = analytics_.core().clock().MonotonicNanos(); });
}

}  // namespace kovrin
