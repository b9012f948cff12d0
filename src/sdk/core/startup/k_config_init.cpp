/*
 * Runs the configuration request beside start-up: a scheduled action does the work while this
 * routine polls it between frames.
 */
#include "sdk/core/startup/k_config_init.h"

#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/actions/unit_action.h"
#include "sdk/core/config/kovrin_config.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/time/k_clock.h"

namespace kovrin {

SeqRoutine KConfigInit::Init() {
  auto update = std::make_shared<UnitAction>(scheduler_, [this] { config_.UpdateFromWeb(); });
  update->Schedule();
  const KClock& clock = scheduler_.clock();
  // The limit, 110,000,000,000 ns, is added to the counter once, so it covers the whole wait and
  // not each frame.
  const int64_t deadline = clock.MonotonicNanos() + std::chrono::nanoseconds(kDeadline).count();
  while (!update->Done() && !update->Exception() && clock.MonotonicNanos() < deadline) co_yield KNextFrame{};
  if (update->Done()) co_return;
  // With neither Done nor an error, the loop can only have ended by the deadline.
  if (update->Exception()) {
    CoreLogger().Warning("remote configuration: the request failed", update->Exception());
  } else {
    CoreLogger().Warning("remote configuration: no answer in time; start-up goes on without it");
    update->Cancel();
  }
}

}  // namespace kovrin
