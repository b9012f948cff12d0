#pragma once
// FirebaseTrackingEvent: the analytics events the game sends. Every call does nothing
// while the analytics handle is not initialised (nothing is queued). The "level"
// parameters carry the analytics level counter (AdsManager::LEVEL), never the story level,
// in the number format of FirebaseAnalyticHandle::GetStringByInt.
#include <string>
#include <vector>

#include "platform/analytics/analytics_parameter.h"

namespace rp {

class Engine;

class FirebaseTrackingEvent {
 public:
  static constexpr int kMaxCheckPoint = 20;

  static void LogEvent(Engine& engine, const std::string& name);
  static void LogEvent1Param(Engine& engine, const std::string& name, const std::string& param, const std::string& value);
  static void LogEvent2Param(Engine& engine, const std::string& name, const std::string& param1,
                             const std::string& value1, const std::string& param2, const std::string& value2);
  static void LogWithParameters(Engine& engine, const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  // "checkpoint_007" for n = 7; nothing past kMaxCheckPoint.
  static void LogCheckPointEvent(Engine& engine, int n);
  // "level_start": "level" and "current_gold" (plain digits).
  static void LogLevelStart(Engine& engine, int currentGold);
  // "level_complete": "level" and "timeplayed"; then the counter moves on by one (only
  // when the event was sent).
  static void LogLevelComplete(Engine& engine, int timePlayed);
  // "level_fail": "level" and, in "timeplayed", the fail count.
  static void LogLevelFail(Engine& engine, int failCount);

  // The rewarded-ad events: "level" and "rewardFor" (the placement).
  static void ads_reward_load(Engine& engine, int level, const std::string& rewardFor);
  static void ads_reward_click(Engine& engine, int level, const std::string& rewardFor);
  static void ads_reward_show_success(Engine& engine, int level, const std::string& rewardFor);
  static void ads_reward_show_fail(Engine& engine, int level, const std::string& rewardFor);
  static void ads_reward_complete(Engine& engine, int level, const std::string& rewardFor);
  // The interstitial loads: "level".
  static void ad_inter_load_success(Engine& engine, int level);
  static void ad_inter_load_fail(Engine& engine, int level);

 private:
  static bool Ready(Engine& engine);
  static void RewardEvent(Engine& engine, const char* name, int level, const std::string& rewardFor);
};

}  // namespace rp
