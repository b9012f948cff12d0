/*
 * Turns each analytics call into a single info-level log line and keeps nothing between calls.
 */
#include "core/flow/default_game_analytics.h"

#include "engine/log.h"

namespace rp {

void DefaultGameAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
  std::string line = "analytics event \"" + name + "\"";
  // Parameters follow in vector order, duplicates included, and an empty list leaves only the
  // quoted event name.
  for (const auto& [key, value] : params) line += " " + key + "=" + value;
  // The built text is passed as an argument, not as the format string, so braces in a name or
  // value print as they are.
  Log().info("{}", line);
}

void DefaultGameAnalytics::LogCheckPointEvent(int n) { Log().info("analytics checkpoint {}", n); }

void DefaultGameAnalytics::LogLevelAchieved(int level, int score) {
  Log().info("attribution event \"af_level_achieved\" af_level={} af_score={}", level, score);
}

void DefaultGameAnalytics::LogLevelStart(int level, int coins) {
  Log().info("analytics level start {} coins={}", level, coins);
}

void DefaultGameAnalytics::LogLevelComplete(int level, int seconds) {
  Log().info("analytics level complete {} time={}", level, seconds);
}

void DefaultGameAnalytics::LogLevelFail(int level, int failCount) {
  Log().info("analytics level fail {} count={}", level, failCount);
}

}  // namespace rp
