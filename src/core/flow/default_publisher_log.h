#pragma once
// The publisher-record stand-in used until the publisher SDK is attached: each record
// becomes one debug-log line.
#include "core/flow/i_publisher_log.h"

namespace rp {

class DefaultPublisherLog : public IPublisherLog {
 public:
  // `publisher ad record: type Interstitial, place "doneStep", level 2`
  void SendAdLog(AdLogType type, const std::string& adWhere, int level) override;
  // `publisher ad revenue record: type Reward, place "", 0.0125 USD (publisher_defined) from HouseAds via Max, level 0`
  void SendAdRevenueLog(AdLogType type, const std::string& adWhere, const std::string& precision,
                        const std::string& country, double revenue, const std::string& network,
                        const std::string& mediation, int level) override;
  // `publisher level record: level 2, "easy", Pass, 95 s, wave 0`
  void SendLevelLog(int level, const std::string& difficulty, LevelLogStatus status, int duration, int wave) override;
  // `publisher resource record: Source "doneStep" "doneStep" "money" 50, level 0`
  void SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                       const std::string& itemId, int64_t amount, int level) override;
};

}  // namespace rp
