/*
 * Writes each publisher record as one info-level log line and holds no state. Ad kinds get their
 * names from one helper shared by both ad records, while level status and coin flow are named in
 * place.
 */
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
  // Reached only by a value outside the four enumerators, such as a number cast to AdLogType.
  // Without a default case, compilers can warn when a new kind has no name here.
  return "?";
}

}  // namespace

void DefaultPublisherLog::SendAdLog(AdLogType type, const std::string& adWhere, int level) {
  Log().info("publisher ad record: type {}, place \"{}\", level {}", TypeName(type), adWhere, level);
}

void DefaultPublisherLog::SendAdRevenueLog(AdLogType type, const std::string& adWhere, const std::string& precision,
                                           const std::string& country, double revenue, const std::string& network,
                                           const std::string& mediation, int level) {
  // The arguments are not in parameter order: precision follows the revenue it qualifies, and
  // country comes after network and mediation. Keep them in step with the placeholders.
  Log().info("publisher ad revenue record: type {}, place \"{}\", {} USD ({}) from {} via {}, country \"{}\", level {}",
             TypeName(type), adWhere, revenue, precision, network, mediation, country, level);
}

void DefaultPublisherLog::SendLevelLog(int level, const std::string& difficulty, LevelLogStatus status, int duration,
                                       int wave) {
  Log().info("publisher level record: level {}, \"{}\", {}, {} s, wave {}", level, difficulty,
             status == LevelLogStatus::Pass ? "Pass" : "ReplayPass", duration, wave);
}

void DefaultPublisherLog::SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                                          const std::string& itemId, int64_t amount, int level) {
  // The direction shows only in this first word, since the amount is printed as given.
  Log().info("publisher resource record: {} \"{}\" \"{}\" \"{}\" {}, level {}",
             flow == ResourceFlow::Source ? "Source" : "Sink", itemType, currency, itemId, amount, level);
}

}  // namespace rp
