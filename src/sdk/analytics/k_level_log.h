#pragma once
// KLevelLog: one play of a level ("k_sdk_level_data"). Sending it first settles what the
// play means, by counters in the data pool keyed by level and difficulty (LevelId): a
// level passed before turns a pass into a replay pass and a fail into a replay fail; the
// first pass raises the player's highest passed level and stores when it happened; fails
// and plays are counted. The header's level is read again after that.
#include <chrono>
#include <string>

#include "sdk/analytics/base_kovrin_log.h"
#include "sdk/analytics/level_status.h"

namespace kovrin {

class KLevelLog : public BaseKovrinLog {
 public:
  KLevelLog(KAnalytics& analytics, int currentLevel, std::string difficulty, LevelStatus status,
            std::chrono::milliseconds duration, int wave);

  std::string Event() const override { return "k_sdk_level_data"; }
  void Send() override;

  int currentLevel = 0;
  std::string difficulty;
  LevelStatus status;
  int duration = 0;  // whole seconds
  int wave = 0;
  int failCount = 0;
  int playCount = 0;

 protected:
  // currentLevel + "_Difficulty_" + difficulty.
  virtual std::string LevelId() const;
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
