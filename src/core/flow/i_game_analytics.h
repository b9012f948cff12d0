#pragma once
// IGameAnalytics: the analytics and attribution events the makeover flow reports. The
// analytics service fills this in; until then the events go to the debug log.
#include <string>
#include <utility>
#include <vector>

namespace rp {

// Named string parameters of one event, in order.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  // One named event with its parameters ("level_3_track" with "step", "action").
  virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;
  // The running checkpoint `n` ("NUMBER_CHECK_POINT" before it is raised).
  virtual void LogCheckPointEvent(int n) = 0;
  // The attribution event af_level_achieved: story level and the coins of its step panels.
  virtual void LogLevelAchieved(int level, int score) = 0;
  // A story level starts, with the player's coin balance at that moment.
  virtual void LogLevelStart(int level, int coins) = 0;
  // A story level's makeover is complete after `seconds` of play.
  virtual void LogLevelComplete(int level, int seconds) = 0;
  // The player quit a makeover: the analytics level counter and how often a level of that
  // count was quit before (1 the first time).
  virtual void LogLevelFail(int level, int failCount) = 0;
};

}  // namespace rp
