#pragma once
// SdkPublisherLog: the makeover flow's publisher records, sent through the publisher SDK
// as its ad (and ad revenue), level and resource logs. Level logs wait for nothing: one asked for before
// SDK start-up has completed is not sent, as the end screen expects.
#include "core/flow/i_publisher_log.h"

namespace kovrin {
class KAnalytics;
}

namespace rp {

class SdkPublisherLog : public IPublisherLog {
 public:
  explicit SdkPublisherLog(kovrin::KAnalytics& analytics) : analytics_(analytics) {}

  void SendAdLog(AdLogType type, const std::string& adWhere, int level) override;
  void SendAdRevenueLog(AdLogType type, const std::string& adWhere, const std::string& precision,
                        const std::string& country, double revenue, const std::string& network,
                        const std::string& mediation, int level) override;
  void SendLevelLog(int level, const std::string& difficulty, LevelLogStatus status, int duration, int wave) override;
  void SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                       const std::string& itemId, int64_t amount, int level) override;

 private:
  kovrin::KAnalytics& analytics_;
};

}  // namespace rp
