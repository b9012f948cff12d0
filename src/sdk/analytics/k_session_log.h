#pragma once
// KSessionLog: time spent in the game ("k_sdk_session_data"), with the running total for
// its game mode kept under "Session_Total_" + game mode.
#include <chrono>
#include <string>

#include "sdk/analytics/base_kovrin_log.h"

namespace kovrin {

class KSessionLog : public BaseKovrinLog {
 public:
  KSessionLog(KAnalytics& analytics, std::string gameMode, std::chrono::milliseconds sessionTime, int currentLevel);

  std::string Event() const override { return "k_sdk_session_data"; }

  std::string gameMode;
  int sessionId = 0;
  int sessionTime = 0;  // whole seconds
  int currentLevel = 0;
  int64_t modeTotalTime = 0;  // whole seconds

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
