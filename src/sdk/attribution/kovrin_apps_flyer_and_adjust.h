#pragma once
// KovrinAppsFlyerAndAdjust: the attribution bridge. Started by the SDK's start-up, it
// fills the install attribution from the text kept in the data pool
// ("kovrin_analytics_adjust_conversion_data"), starts the attribution service with the app
// token of KovrinAdjustSettings and keeps every attribution the service reports: stored
// as a JSON object of the eight keys the bridge reads ("trackerToken", "network",
// "campaign", "adgroup", "creative", "costType", "costAmount", "costCurrency"; null when
// unknown), copied into the fields every analytics header reads, and into nine
// self-defined player properties for the configuration request ("adjustID",
// "adjustTrackerToken" ... "adjustCostCurrency"). The second provider's fields stay
// unset. A stored text that does not parse is logged and cleared, and start-up goes on.
// Start runs on the main thread; Current may be read from any thread.
#include <mutex>
#include <optional>
#include <string>

#include "platform/attribution/i_attribution_service.h"
#include "sdk/core/startup/i_k_attribution.h"

namespace rp {
class Engine;
}

namespace kovrin {

class KovrinAppsFlyerAndAdjust : public IKAttribution {
 public:
  static constexpr const char* kKeyAdjustConversionData = "kovrin_analytics_adjust_conversion_data";
  // Reserved for the second provider; never written.
  static constexpr const char* kKeyAppsflyerConversionData = "kovrin_analytics_appsflyer_conversion_data";

  // `engine` (for the settings asset) and `service` must outlive the bridge.
  KovrinAppsFlyerAndAdjust(rp::Engine& engine, rp::IAttributionService& service) : engine_(engine), service_(service) {}

  void Start(KDataPool& pool, KSelfDefineProperties& selfDefine) override;
  AttributionData Current() const override;

  // The attribution service reported an attribution (main thread).
  void OnAttributionChanged(const rp::AttributionRecord& record);
  // The record as the bridge stores it: the eight keys, null when unknown.
  static std::string ConversionText(const rp::AttributionRecord& record);

 private:
  // Fills the fields from a stored text; false when it does not parse as an object.
  bool Apply(const std::string& text);

  rp::Engine& engine_;
  rp::IAttributionService& service_;
  KDataPool* pool_ = nullptr;
  KSelfDefineProperties* selfDefine_ = nullptr;
  mutable std::mutex mutex_;
  std::optional<std::string> adjustConversionData_;
  AttributionData data_;
};

}  // namespace kovrin
