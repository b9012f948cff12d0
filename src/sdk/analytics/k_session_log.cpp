/*
 * Builds the message for a stretch of play and adds that stretch to its game mode's stored total.
 * The adding happens in the constructor, so making a second log for the same stretch counts it
 * twice.
 */
#include "sdk/analytics/k_session_log.h"

#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"

namespace kovrin {

KSessionLog::KSessionLog(KAnalytics& analytics, std::string gameModeIn, std::chrono::milliseconds sessionTimeIn,
                         int currentLevelIn)
    : BaseKovrinLog(analytics, "KSessionLog"), gameMode(std::move(gameModeIn)), currentLevel(currentLevelIn) {
  KovrinCore& core = analytics.core();
  sessionId = core.player().SessionId();
  sessionTime = int(std::chrono::duration_cast<std::chrono::seconds>(sessionTimeIn).count());
  // Adds the seconds already cut to whole ones: 90.9 s raises a total of 100 to 190.
  modeTotalTime = *core.dataPool().Compute<int64_t>(
      "Session_Total_" + gameMode,
      [this](bool, int64_t total) -> std::optional<int64_t> { return total + sessionTime; });
}

void KSessionLog::WriteFields(nlohmann::ordered_json& out) const {
  out["gameMode$"] = gameMode;
  out["sessionId"] = sessionId;
  out["sessionTime"] = sessionTime;
  out["currentLevel"] = currentLevel;
  out["modeTotalTime"] = modeTotalTime;
}

}  // namespace kovrin
