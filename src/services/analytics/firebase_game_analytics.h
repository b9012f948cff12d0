#pragma once
// FirebaseGameAnalytics: the makeover flow's analytics hook served by the game's
// analytics facades: named events with their text parameters, the checkpoints, the level
// start, completion and fail (whose "level" is the analytics counter, read when sent), and
// the level achieved for the attribution provider.
#include "core/flow/i_game_analytics.h"

namespace rp {

class Engine;

class FirebaseGameAnalytics : public IGameAnalytics {
 public:
  // `engine` must outlive the hook.
  explicit FirebaseGameAnalytics(Engine& engine) : engine_(engine) {}

  void LogEvent(const std::string& name, const AnalyticsParams& params) override;
  void LogCheckPointEvent(int n) override;
  void LogLevelAchieved(int level, int score) override;
  void LogLevelStart(int level, int coins) override;
  void LogLevelComplete(int level, int seconds) override;
  void LogLevelFail(int level, int failCount) override;

 private:
  Engine& engine_;
};

}  // namespace rp
