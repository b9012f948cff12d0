/*
 * Forwards the makeover flow's analytics calls to static event functions, handing each the engine
 * it was built with. Level start, completion and fail drop the flow's own level, since the
 * functions they call use the stored counter; the achieved level is passed on as given.
 */
#include "services/analytics/firebase_game_analytics.h"

#include <vector>

#include "services/analytics/appflyer_tracking_event.h"
#include "services/analytics/firebase_tracking_event.h"

namespace rp {

void FirebaseGameAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [key, value] : params) parameters.push_back({key, value});
  FirebaseTrackingEvent::LogWithParameters(engine_, name, parameters);
}

void FirebaseGameAnalytics::LogCheckPointEvent(int n) { FirebaseTrackingEvent::LogCheckPointEvent(engine_, n); }

void FirebaseGameAnalytics::LogLevelAchieved(int level, int score) {
  AppflyerTrackingEvent::af_level_achieved(engine_, level, score);
}

void FirebaseGameAnalytics::LogLevelStart(int, int coins) { FirebaseTrackingEvent::LogLevelStart(engine_, coins); }

// More than a log call: when analytics is ready, it also moves the stored level counter on by one.
void FirebaseGameAnalytics::LogLevelComplete(int, int seconds) {
  FirebaseTrackingEvent::LogLevelComplete(engine_, seconds);
}

void FirebaseGameAnalytics::LogLevelFail(int, int failCount) { FirebaseTrackingEvent::LogLevelFail(engine_, failCount); }

}  // namespace rp
