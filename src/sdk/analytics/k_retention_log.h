#pragma once
// KRetentionLog: the day number of a launch counted from the first one
// ("k_sdk_retention_data"), made by the retention service.
#include <string>

#include "sdk/analytics/base_kovrin_log.h"
#include "sdk/core/time/k_date.h"

namespace kovrin {

class KRetentionLog : public BaseKovrinLog {
 public:
  KRetentionLog(KAnalytics& analytics, int day, const KDate& localDate);

  std::string Event() const override { return "k_sdk_retention_data"; }

  int day = 0;
  std::string localDate;  // "yyyy-MM-dd"

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
