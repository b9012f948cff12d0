/*
 * Turns one level play into a message whose meaning depends on earlier plays. Send settles the
 * status, then the level and counters, and only then lets the base send it; the constructor
 * touches none of these counters.
 */
#include "sdk/analytics/k_level_log.h"

#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/time/k_clock.h"
#include "sdk/core/time/k_time.h"

namespace kovrin {

// The duration is cut to whole seconds: 1999 ms becomes 1.
KLevelLog::KLevelLog(KAnalytics& analytics, int currentLevelIn, std::string difficultyIn, LevelStatus statusIn,
                     std::chrono::milliseconds durationIn, int waveIn)
    : BaseKovrinLog(analytics, "KLevelLog"),
      currentLevel(CheckNumberNonNegative(currentLevelIn)),
      difficulty(std::move(difficultyIn)),
      status(statusIn),
      duration(int(std::chrono::duration_cast<std::chrono::seconds>(durationIn).count())),
      wave(waveIn) {}

std::string KLevelLog::LevelId() const { return std::to_string(currentLevel) + "_Difficulty_" + difficulty; }

// Each call counts a play, so one log should be sent once: a second call would also turn its Pass
// into ReplayPass.
void KLevelLog::Send() {
  KovrinCore& core = analytics_.core();
  KDataPool& pool = core.dataPool();
  const std::string id = LevelId();
  pool.Compute<int64_t>("HasPassedLevel_" + id, [&](bool passedBefore, int64_t when) -> std::optional<int64_t> {
    if (passedBefore) {
      if (status == LevelStatus::Fail) status = LevelStatus::ReplayFail;
      else if (status == LevelStatus::Pass) status = LevelStatus::ReplayPass;
      // Keeps the time of the first pass; a Skip keeps its status here.
      return when;
    }
    if (status != LevelStatus::Pass) return std::nullopt;
    core.player().SetMaxPassedLevel(currentLevel);
    return KTime::CurrentTimeSec(core.clock());
  });
  // Read after the step above, or the first pass of level 7 would go out with the old maximum.
  level = core.player().MaxPassedLevel();
  const bool failed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
  // Uses the settled status, so replay fails count as well. The lambda returns a value on every
  // path, which makes the dereference valid.
  failCount = *pool.Compute<int>("Fail_Count_Level_" + id, [&](bool, int fails) -> std::optional<int> {
    return fails + (failed ? 1 : 0);
  });
  playCount = *pool.Compute<int>("Play_Count_Level_" + id,
                                 [](bool has, int plays) -> std::optional<int> { return has ? plays + 1 : 1; });
  BaseKovrinLog::Send();
}

void KLevelLog::WriteFields(nlohmann::ordered_json& out) const {
  out["currentLevel$"] = currentLevel;
  out["difficulty$"] = difficulty;
  out["status$"] = int(status);
  out["duration"] = duration;
  out["wave"] = wave;
  out["failCount"] = failCount;
  out["playCount"] = playCount;
}

}  // namespace kovrin
