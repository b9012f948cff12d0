#pragma once
// KFunnelLog: a step of a funnel ("k_sdk_funnel_data"). Each step is remembered under the
// funnel name + its priority with the UTC time it was reached; a step whose previous one
// was never reached, and a step reached again, log an error but are still sent. The
// funnel day is the local date of the funnel's first step (step 0).
#include <string>

#include "sdk/analytics/base_kovrin_log.h"

namespace kovrin {

class KFunnelLog : public BaseKovrinLog {
 public:
  KFunnelLog(KAnalytics& analytics, std::string funnelName, std::string action, int priority, int currentLevel);

  std::string Event() const override { return "k_sdk_funnel_data"; }

  std::string funnelName;
  std::string funnelDay;  // "yyyy-MM-dd"
  int priority = 0;
  std::string action;
  int currentLevel = 0;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
