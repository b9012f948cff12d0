/*
 * Records a funnel step in the data pool while the message is built, then derives the funnel's day
 * from step 0. Order errors are only logged.
 */
#include "sdk/analytics/k_funnel_log.h"

#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_date_time.h"

namespace kovrin {

KFunnelLog::KFunnelLog(KAnalytics& analytics, std::string funnelNameIn, std::string actionIn, int priorityIn,
                       int currentLevelIn)
    : BaseKovrinLog(analytics, "KFunnelLog"),
      funnelName(std::move(funnelNameIn)),
      action(std::move(actionIn)),
      currentLevel(currentLevelIn) {
  KovrinCore& core = analytics.core();
  KDataPool& pool = core.dataPool();
  // Step 0 has no predecessor; step 2 of "shop" looks for the key "shop1".
  if (priorityIn != 0 && !pool.HasKey(funnelName + std::to_string(priorityIn - 1))) {
    AnalyticLogger().Error("Dwh Log invalid logic : Funnel " + funnelName + " not created in order in this device instance");
  }
  pool.Compute<KDateTime>(funnelName + std::to_string(priorityIn), [&](bool joined, const KDateTime&) -> std::optional<KDateTime> {
    if (joined) {
      AnalyticLogger().Error("Dwh Log invalid logic : This device already joined the funnel " + funnelName +
                             " of the priority " + std::to_string(priorityIn));
    }
    // A repeated step gets the new time too, so reaching step 0 again moves the funnel day.
    return KDateTime::UtcNow(core.clock());
  });
  // If step 0 was never reached, the current time is stored in its place, so later steps share one
  // day.
  const KDateTime firstStep = pool.GetOrSet<KDateTime>(funnelName + "0", KDateTime::UtcNow(core.clock()));
  // The offset is the one in force at the first step, not today's, so a daylight saving change
  // does not shift the date.
  funnelDay = firstStep.WithOffset(core.clock().LocalOffsetMinutes(firstStep.unixMillis)).Date().ToString();
  priority = CheckNumberNonNegative(priorityIn);
}

void KFunnelLog::WriteFields(nlohmann::ordered_json& out) const {
  out["funnelName$"] = funnelName;
  out["funnelDay$"] = funnelDay;
  out["priority$"] = priority;
  out["action"] = action;
  out["currentLevel"] = currentLevel;
}

}  // namespace kovrin
