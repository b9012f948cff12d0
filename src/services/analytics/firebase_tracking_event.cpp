/*
 * Builds the named events and sends them through one gate, LogWithParameters, which drops an event
 * unless the analytics handle is ready. The level events read the counter from AdsManager at the
 * moment of sending, while the ad events take the level from their caller. Completing a level is
 * the one call that also changes that counter.
 */
#include "services/analytics/firebase_tracking_event.h"

#include "platform/analytics/i_analytics_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/appflyer_tracking_event.h"
#include "services/analytics/firebase_analytic_handle.h"

namespace rp {

namespace {

std::string Formatted(int value) { return FirebaseAnalyticHandle::GetStringByInt(value); }

}  // namespace

// A missing handle and one not yet initialised both count as not ready. The state is looked up
// afresh on each call, so events start to flow as soon as the handle is initialised.
bool FirebaseTrackingEvent::Ready(Engine& engine) {
  FirebaseAnalyticHandle* handle = FirebaseAnalyticHandle::ins(engine);
  return handle && handle->firebaseInitialized;
}

void FirebaseTrackingEvent::LogWithParameters(Engine& engine, const std::string& name,
                                              const std::vector<AnalyticsParameter>& parameters) {
  if (Ready(engine)) AnalyticsService::Of(engine).LogEvent(name, parameters);
}

void FirebaseTrackingEvent::LogEvent(Engine& engine, const std::string& name) { LogWithParameters(engine, name, {}); }

void FirebaseTrackingEvent::LogEvent1Param(Engine& engine, const std::string& name, const std::string& param,
                                           const std::string& value) {
  LogWithParameters(engine, name, {{param, value}});
}

void FirebaseTrackingEvent::LogEvent2Param(Engine& engine, const std::string& name, const std::string& param1,
                                           const std::string& value1, const std::string& param2,
                                           const std::string& value2) {
  LogWithParameters(engine, name, {{param1, value1}, {param2, value2}});
}

void FirebaseTrackingEvent::LogCheckPointEvent(Engine& engine, int n) {
  // Checkpoint 20 is still sent; 21 is dropped without a log entry.
  if (n > kMaxCheckPoint) return;
  LogEvent(engine, "checkpoint_" + Formatted(n));
}

// Only the level goes through Formatted: level 7 is sent as "007", but 7 gold as "7".
void FirebaseTrackingEvent::LogLevelStart(Engine& engine, int currentGold) {
  LogEvent2Param(engine, "level_start", "level", Formatted(AdsManager::LEVEL(engine)), "current_gold",
                 std::to_string(currentGold));
}

void FirebaseTrackingEvent::LogLevelComplete(Engine& engine, int timePlayed) {
  // Checked here although LogWithParameters checks too, because the later steps must not run
  // without the event; otherwise the counter would move past a level that was never reported.
  if (!Ready(engine)) return;
  // Read once, before the counter moves: at 4, the event carries "004" and 5 is stored at the end.
  // The attribution call comes before the store, so it runs while the counter still stands at the
  // finished level.
  const int level = AdsManager::LEVEL(engine);
  LogEvent2Param(engine, "level_complete", "level", Formatted(level), "timeplayed", Formatted(timePlayed));
  AppflyerTrackingEvent::SendCompleteLevel(engine);
  AdsManager::SetLEVEL(engine, level + 1);
}

void FirebaseTrackingEvent::LogLevelFail(Engine& engine, int failCount) {
  LogEvent2Param(engine, "level_fail", "level", Formatted(AdsManager::LEVEL(engine)), "timeplayed", Formatted(failCount));
}

// Common body of the five rewarded-ad events, which differ only in name; it keeps their parameter
// names the same.
void FirebaseTrackingEvent::RewardEvent(Engine& engine, const char* name, int level, const std::string& rewardFor) {
  LogEvent2Param(engine, name, "level", Formatted(level), "rewardFor", rewardFor);
}

void FirebaseTrackingEvent::ads_reward_load(Engine& engine, int level, const std::string& rewardFor) {
  RewardEvent(engine, "ads_reward_load", level, rewardFor);
}
void FirebaseTrackingEvent::ads_reward_click(Engine& engine, int level, const std::string& rewardFor) {
  RewardEvent(engine, "ads_reward_click", level, rewardFor);
}
void FirebaseTrackingEvent::ads_reward_show_success(Engine& engine, int level, const std::string& rewardFor) {
  RewardEvent(engine, "ads_reward_show_success", level, rewardFor);
}
void FirebaseTrackingEvent::ads_reward_show_fail(Engine& engine, int level, const std::string& rewardFor) {
  RewardEvent(engine, "ads_reward_show_fail", level, rewardFor);
}
void FirebaseTrackingEvent::ads_reward_complete(Engine& engine, int level, const std::string& rewardFor) {
  RewardEvent(engine, "ads_reward_complete", level, rewardFor);
}

void FirebaseTrackingEvent::ad_inter_load_success(Engine& engine, int level) {
  LogEvent1Param(engine, "ad_inter_load_success", "level", Formatted(level));
}
void FirebaseTrackingEvent::ad_inter_load_fail(Engine& engine, int level) {
  LogEvent1Param(engine, "ad_inter_load_fail", "level", Formatted(level));
}

}  // namespace rp
