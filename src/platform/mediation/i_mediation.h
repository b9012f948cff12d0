#pragma once
// IMediation: the ad mediation SDK as the game uses it: start it once, then load and show
// rewarded ads by ad unit, and load interstitials (which this game never shows). Every
// answer comes later, on the main thread, through the events the game registered: a load
// fills or fails, a shown ad reports displayed, revenue, clicks, the reward when watched
// to its end, and hidden when it closes (in that order); a show that cannot happen reports
// a display failure.
#include <functional>
#include <memory>
#include <string>

#include "platform/mediation/ad_info.h"
#include "platform/platform_service.h"

namespace rp {

struct RewardedAdEvents {
  std::function<void(const std::string& adUnitId, const AdInfo&)> onLoaded;
  std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onDisplayed;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onClicked;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onRevenuePaid;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onHidden;
  std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)> onDisplayFailed;
  std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)> onReceivedReward;
};

struct InterstitialAdEvents {
  std::function<void(const std::string& adUnitId, const AdInfo&)> onLoaded;
  std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
  std::function<void(const std::string& adUnitId, const AdInfo&)> onHidden;
  std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)> onDisplayFailed;
};

class IMediation {
 public:
  virtual ~IMediation() = default;
  // Starts the SDK; `onInitialized` runs once it is ready. Loads asked for before that are
  // ignored.
  virtual void Initialize(std::function<void()> onInitialized) = 0;

  virtual void SetRewardedEvents(RewardedAdEvents events) = 0;
  // Loads one ad into the unit (nothing when it is loading, ready or showing).
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  // Shows the unit's loaded ad full screen; the unit is empty again once it is hidden.
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

  virtual void SetInterstitialEvents(InterstitialAdEvents events) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
};

// The engine's mediation: Mediation::Of(engine).
using Mediation = PlatformService<IMediation>;
template <>
std::shared_ptr<IMediation> PlatformService<IMediation>::MakeDesktop(Engine& engine);

}  // namespace rp
