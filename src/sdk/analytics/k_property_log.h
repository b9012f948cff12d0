#pragma once
// KPropertyLog: a player property and its value ("k_sdk_property_data"); the priority is
// never below 0.
#include <string>

#include "sdk/analytics/base_kovrin_log.h"

namespace kovrin {

class KPropertyLog : public BaseKovrinLog {
 public:
  KPropertyLog(KAnalytics& analytics, std::string pName, std::string pValue, int priority, int currentLevel);

  std::string Event() const override { return "k_sdk_property_data"; }

  std::string pName, pValue;
  int priority = 0;
  int currentLevel = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
