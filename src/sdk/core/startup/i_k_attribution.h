#pragma once
// IKAttribution: the attribution bridge as the SDK sees it. Start-up starts it; every
// analytics message copies its current install attribution into its header.
#include <optional>
#include <string>

namespace kovrin {

struct AttributionData {
  std::optional<std::string> appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency;
  bool appsflyerIsFirstLaunch = false;
  std::optional<std::string> appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource, appsflyerAdvertisingID,
      appsflyerAfStatus, appsflyerCostCentsUsd, appsflyerAfCostValue, appsflyerAfCostModel, appsflyerAfAD;
  bool appsflyerIsRetargeting = false;
  std::optional<std::string> appsflyerAdgroup, adjustID, adjustTrackerToken, adjustNetwork, adjustCampaign,
      adjustAdGroup, adjustCreative, adjustCostType, adjustCostAmount, adjustCostCurrency;
};

class KDataPool;
class KSelfDefineProperties;

class IKAttribution {
 public:
  virtual ~IKAttribution() = default;
  // Starts the attribution service (the attribution step of start-up, main thread). The
  // bridge keeps the install attribution in `pool` and hands its values to the player's
  // self-defined properties; both outlive it.
  virtual void Start(KDataPool& pool, KSelfDefineProperties& selfDefine) = 0;
  // The attribution known now (any thread).
  virtual AttributionData Current() const = 0;
};

}  // namespace kovrin
