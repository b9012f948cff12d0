#pragma once
// The analytics stand-in used until an analytics service is attached: every event becomes
// one debug-log line, so a desktop run still shows what would have been reported.
#include "core/flow/i_game_analytics.h"

namespace rp {

class DefaultGameAnalytics : public IGameAnalytics {
 public:
  // `analytics event "level_1_track" step=1 action=1`
  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  // `analytics checkpoint 4`
  void LogCheckPointEvent(int n) override;
  // `attribution event "af_level_achieved" af_level=2 af_score=40`
  void LogLevelAchieved(int level, int score) override;
  // `analytics level start 2 coins=350`
  void LogLevelStart(int level, int coins) override;
  // `analytics level complete 2 time=95`
  void LogLevelComplete(int level, int seconds) override;
  // `analytics level fail 5 count=2`
  void LogLevelFail(int level, int failCount) override;
};

}  // namespace rp
