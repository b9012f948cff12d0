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

}  // namespace rp
