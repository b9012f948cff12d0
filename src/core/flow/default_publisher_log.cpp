#include "core/flow/default_publisher_log.h"

#include "engine/log.h"

namespace rp {

namespace {

const char* TypeName(AdLogType type) {
  switch (type) {
    case AdLogType::Banner: return "Banner";
    case AdLogType::Interstitial: return "Interstitial";
    case AdLogType::Reward: return "Reward";
    case AdLogType::AppOpen: return "AppOpen";
  }
  return "?";
}

}  // namespace

void DefaultPublisherLog::SendAdLog(AdLogType type, const std::string& adWhere, int level) {
  Log().info("publisher ad record: type {}, place \"{}\", level {}", TypeName(type), adWhere, level);
}

void DefaultPublisherLog::SendLevelLog(int level, const std::string& difficulty, LevelLogStatus status, int duration,
                                       int wave) {
  Log().info("publisher level record: level {}, \"{}\", {}, {} s, wave {}", level, difficulty,
             status == LevelLogStatus::Pass ? "Pass" : "ReplayPass", duration, wave);
}

void DefaultPublisherLog::SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                                          const std::string& itemId, int64_t amount, int level) {
  Log().info("publisher resource record: {} \"{}\" \"{}\" \"{}\" {}, level {}",
             flow == ResourceFlow::Source ? "Source" : "Sink", itemType, currency, itemId, amount, level);
}

}  // namespace rp
