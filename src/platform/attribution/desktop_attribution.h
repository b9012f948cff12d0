#pragma once
// DesktopAttribution: the desktop's attribution service. The install's attribution is the
// settings file's "attribution" object (keys "trackerToken", "trackerName", "network",
// "campaign", "adgroup", "creative", "clickLabel", "costType", "costAmount" (a number),
// "costCurrency"), or organic when there is none. What the service knows lives in
// "attribution.json" in the data folder: the device id it gave and the attribution last
// reported. Like the real service, the id is unknown on the first launch until the first
// attribution arrives (kAnswerSeconds after the start, real time); an attribution is
// reported when it differs from the one last reported. Ad revenue goes to the log.
#include <optional>
#include <string>

#include "engine/ref.h"
#include "platform/attribution/i_attribution_service.h"

namespace rp {

class Engine;

class DesktopAttribution : public IAttributionService {
 public:
  static constexpr const char* kSetting = "attribution";
  static constexpr const char* kFileName = "attribution.json";
  static constexpr float kAnswerSeconds = 1.0f;

  // `installJson`: the settings' attribution object as JSON text ("" for organic).
  DesktopAttribution(Engine& engine, const std::string& installJson);

  void Start(AttributionConfig config) override;
  std::optional<std::string> Adid() const override { return adid_; }
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  void Answer();
  void LoadState();
  void SaveState() const;

  Engine& engine_;
  std::string path_;  // "" without a data folder
  AttributionRecord install_;
  std::optional<AttributionRecord> reported_;
  std::optional<std::string> adid_;
  AttributionConfig config_;
  bool started_ = false;
  LifeToken life_;
};

}  // namespace rp
