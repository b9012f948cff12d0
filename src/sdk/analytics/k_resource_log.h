#pragma once
// KResourceLog: coins or items earned or spent ("k_sdk_resource_data"); the amount is
// never below 0.
#include <string>

#include "sdk/analytics/base_kovrin_log.h"
#include "sdk/analytics/flow_type.h"

namespace kovrin {

class KResourceLog : public BaseKovrinLog {
 public:
  KResourceLog(KAnalytics& analytics, FlowType flowType, std::string itemType, std::string currency,
               std::string itemId, int64_t amount, int currentLevel);

  std::string Event() const override { return "k_sdk_resource_data"; }

  FlowType flowType;
  std::string itemType, currency, itemId;
  int64_t amount = 0;
  int currentLevel = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
