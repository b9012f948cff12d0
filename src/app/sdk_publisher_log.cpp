/*
 * Turns the game's own log calls into records of the publisher SDK: each call builds one kovrin
 * log object on the shared analytics reference and sends it at once, so nothing is queued or kept
 * here. The game's enums are translated on the way, by number for ads and by name for level status
 * and resource flow. The level log alone checks first that the SDK has finished starting.
 */
#include "app/sdk_publisher_log.h"

#include "engine/log.h"
#include "sdk/analytics/k_ad_log.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/analytics/k_level_log.h"
#include "sdk/analytics/k_resource_log.h"
#include "sdk/core/kovrin_core.h"

namespace rp {

void SdkPublisherLog::SendAdLog(AdLogType type, const std::string& adWhere, int level) {
  // The cast carries the numeric value over, so AdLogType and kovrin::AdType must list their
  // values in the same order.
  kovrin::KAdLog(analytics_, kovrin::AdType(int(type)), adWhere, level).Send();
}

void SdkPublisherLog::SendAdRevenueLog(AdLogType type, const std::string& adWhere, const std::string& precision,
                                       const std::string& country, double revenue, const std::string& network,
                                       const std::string& mediation, int level) {
  kovrin::KAdLog(analytics_, kovrin::AdType(int(type)), adWhere, precision, country, revenue, network, mediation, level)
      .Send();
}

void SdkPublisherLog::SendLevelLog(int level, const std::string& difficulty, LevelLogStatus status, int duration,
                                   int wave) {
  if (!analytics_.core().main().InitComplete()) {
    Log().info("publisher level record of level {} not sent: the publisher's services are still starting", level);
    return;
  }
  // Only ReplayPass is told apart; whatever other status comes in is sent as Pass.
  const kovrin::LevelStatus sent = status == LevelLogStatus::ReplayPass ? kovrin::LevelStatus::ReplayPass
                                                                        : kovrin::LevelStatus::Pass;
  kovrin::KLevelLog(analytics_, level, difficulty, sent, std::chrono::seconds(duration), wave).Send();
}

void SdkPublisherLog::SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                                      const std::string& itemId, int64_t amount, int level) {
  const kovrin::FlowType type = flow == ResourceFlow::Sink ? kovrin::FlowType::Sink : kovrin::FlowType::Source;
  kovrin::KResourceLog(analytics_, type, itemType, currency, itemId, amount, level).Send();
}

}  // namespace rp
