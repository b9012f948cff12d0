#pragma once
// DesktopMediation: the desktop's ad mediation, a house-ad network of its own that behaves
// as a mediation SDK does in everything the game can see. It starts after a moment; a load
// takes DesktopAdSettings::loadSeconds and fills at its fill rate (fills spread evenly: at
// 0.5 every second load fills), failing with "No Fill" otherwise; a rewarded ad plays as
// the full-screen HouseAdOverlay and reports displayed, revenue, clicks, the reward (only
// when the countdown was over) and hidden, in that order. Interstitials load the same way
// and are never shown. Every wait runs on real time, so a paused game still gets its ads.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "platform/mediation/desktop_ad_settings.h"
#include "platform/mediation/i_mediation.h"

namespace rp {

class Engine;
class HouseAdOverlay;

class DesktopMediation : public IMediation {
 public:
  static constexpr const char* kOverlayTemplate = "Templates/Ads/HouseAd";
  static constexpr const char* kNetworkName = "HouseAds";
  static constexpr float kStartSeconds = 0.5f;

  // `engine` must outlive the mediation.
  DesktopMediation(Engine& engine, DesktopAdSettings settings);

  void Initialize(std::function<void()> onInitialized) override;
  void SetRewardedEvents(RewardedAdEvents events) override { rewarded_ = std::move(events); }
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;
  void SetInterstitialEvents(InterstitialAdEvents events) override { interstitial_ = std::move(events); }
  void LoadInterstitial(const std::string& adUnitId) override;

  const DesktopAdSettings& settings() const { return settings_; }

 private:
  enum class State { Empty, Loading, Ready, Showing };
  struct Unit {
    State state = State::Empty;
    long loads = 0;  // loads finished so far, for the even spread of fills
  };

  // Starts a load of the unit unless one is under way or an ad waits; `finish` reports it.
  void Load(const std::string& adUnitId, const char* format);
  void FinishLoad(const std::string& adUnitId, const char* format);
  bool NextLoadFills(Unit& unit) const;
  AdInfo Info(const std::string& adUnitId, const char* format, const std::string& placement) const;
  void Closed(const std::string& adUnitId, const AdInfo& info, bool watched);
  // The pictures of the card a rewarded ad plays on.
  std::vector<std::string> CardPictures() const;

  Engine& engine_;
  DesktopAdSettings settings_;
  bool started_ = false;      // Initialize was called
  bool initialized_ = false;  // and has answered
  // By format and ad unit id: a rewarded unit and an interstitial unit never share an ad,
  // even under the same (placeholder) id.
  std::map<std::pair<std::string, std::string>, Unit> units_;
  RewardedAdEvents rewarded_;
  InterstitialAdEvents interstitial_;
  LifeToken life_;  // the waits die with the mediation
};

}  // namespace rp
