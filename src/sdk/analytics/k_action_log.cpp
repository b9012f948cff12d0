/*
 * Records a move from the previous action to a new one, taking the origin and the elapsed seconds
 * from the shared chain.
 */
#include "sdk/analytics/k_action_log.h"

#include "sdk/analytics/analytic_configs.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

KActionLog::KActionLog(KAnalytics& analytics, const std::string& actionName)
    : BaseKovrinLog(analytics, "KActionLog") {
  // Making the log already advances the chain, even if it is never sent, so it should be
  // constructed once per action.
  ActionLogChain::Step step = analytics.actionChain().Next(analytics, actionName);
  sessionUid = step.sessionGuid;
  aFrom = step.from;
  aTo = actionName;
  aTime = step.seconds;
  sessionId = analytics.core().player().SessionId();
}

void KActionLog::Send() {
  // The switch is checked only here; a log passed on through Wrap, as "GameStop" is, does not go
  // through it.
  if (analytics_.configs().ActionLogEnable()) BaseKovrinLog::Send();
}

void KActionLog::WriteFields(nlohmann::ordered_json& out) const {
  out["aFrom$"] = aFrom;
  out["aTo$"] = aTo;
  out["aTime"] = aTime;
  out["sessionId"] = sessionId;
  out["sessionUid"] = sessionUid;
}

}  // namespace kovrin
