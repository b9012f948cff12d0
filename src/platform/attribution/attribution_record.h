#pragma once
// AttributionRecord: where the install came from, as the attribution service reports it;
// every field may be unknown. AdRevenue: one ad's earnings, reported to the service.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rp {

struct AttributionRecord {
  std::optional<std::string> trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, costType,
      costCurrency, adid;
  std::optional<double> costAmount;
  bool operator==(const AttributionRecord&) const = default;
};

struct AdRevenue {
  std::string source;  // "applovin_max_sdk"
  double revenue = 0;
  std::string currency;  // "USD"
  std::string network, adUnit, placement;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

}  // namespace rp
