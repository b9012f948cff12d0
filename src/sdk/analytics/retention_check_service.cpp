/*
 * Decides at start whether this launch falls on a new local day and, if so, schedules one
 * retention log. The decision rests on the date stored by the previous start.
 */
#include "sdk/analytics/retention_check_service.h"

#include <algorithm>

#include "sdk/analytics/k_analytics.h"
#include "sdk/analytics/k_retention_log.h"
#include "sdk/core/actions/unit_action.h"
#include "sdk/core/actions/wait_init.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

int RetentionCheckService::Retention() const {
  KovrinCore& core = analytics_.core();
  const int64_t days = KTime::LocalToday(core.clock()).DaysSinceEpoch() - core.player().FirstLoginDate().DaysSinceEpoch();
  // A clock set back before the first login gives 0; a first login on 1 March gives 3 on 4 March.
  return int(std::max<int64_t>(0, days));
}

void RetentionCheckService::Start() {
  KovrinCore& core = analytics_.core();
  KDataPool& pool = core.dataPool();
  const KDate today = KTime::LocalToday(core.clock());
  const KDateTime firstLogin = core.player().FirstLogInDateTime();
  bool send = false;
  pool.Compute<KDateTime>(kLatestDateKey, [&](bool has, const KDateTime& latest) -> std::optional<KDateTime> {
    if (!has) {
      send = true;
      return firstLogin;
    }
    // A second start on the same day sends nothing.
    send = today > latest.Date();
    return latest;
  });
  // Must follow the comparison, which would otherwise see today's own date.
  pool.Save(kLatestDateKey, KDateTime::LocalNow(core.clock()));
  if (!send) return;
  // The day number is worked out when the action runs, not here.
  auto log = std::make_shared<UnitAction>(core.scheduler(), analytics_.Guarded([this] {
    KRetentionLog(analytics_, Retention(), analytics_.core().player().FirstLoginDate()).Send();
  }));
  std::make_shared<WaitInit>(core.scheduler(), core.main(), log)->Schedule();
}

}  // namespace kovrin
