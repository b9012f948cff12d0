#pragma once
// KAdLog: an ad seen ("k_sdk_ads_data"). Making it counts the ad: the per-format counter
// goes up by one (typeCount), and the header's adCount, made before, gains this ad when
// it is an interstitial or a rewarded one. A given lifetime value is stored as the
// player's. The revenue form also carries where the revenue came from (never below 0).
#include <optional>
#include <string>

#include "sdk/analytics/base_kovrin_log.h"
#include "sdk/core/repos/ad_type.h"

namespace kovrin {

class KAdLog : public BaseKovrinLog {
 public:
  KAdLog(KAnalytics& analytics, AdType type, std::string adWhere, int currentLevel,
         std::optional<double> adLtv = std::nullopt);
  KAdLog(KAnalytics& analytics, AdType type, std::string adWhere, std::string adPrecision, std::string adCountry,
         double adRev, std::string adNetwork, std::string adMediation, int currentLevel,
         std::optional<double> adLtv = std::nullopt);

  std::string Event() const override { return "k_sdk_ads_data"; }

  AdType type;
  std::string adWhere;
  int currentLevel = 0;
  std::optional<std::string> adPrecision, adCountry, adNetwork, adMediation;
  double adRev = 0;
  int typeCount = 0;
  std::optional<double> adLtv;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
