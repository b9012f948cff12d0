/*
 * Moves ad units through Empty, Loading, Ready and Showing on delayed calls, and reports the steps
 * through the registered events. Load marks the unit and starts the wait, FinishLoad decides
 * between a fill and No Fill, ShowRewardedAd hands the ready ad to an overlay, and Closed empties
 * the unit when that overlay ends. Initialize must have answered before a load counts. The units_
 * map holds the state these methods share, and a unit's new state is set before its events run, so
 * a handler sees it.
 */
#include "platform/mediation/desktop_mediation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/log.h"
#include "engine/picture_paths.h"
#include "engine/render/picture_preload.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "platform/mediation/house_ad_overlay.h"

namespace rp {

namespace {

constexpr const char* kRewarded = "REWARDED";
constexpr const char* kInterstitial = "INTER";

}  // namespace

template <>
std::shared_ptr<IMediation> PlatformService<IMediation>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopMediation>(engine, DesktopAdSettings::From(engine.settings()));
}

DesktopMediation::DesktopMediation(Engine& engine, DesktopAdSettings settings) : engine_(engine), settings_(settings) {}

void DesktopMediation::Initialize(std::function<void()> onInitialized) {
  // Tested on started_, not initialized_, so a second call during the half-second wait is turned
  // away too; its callback is dropped.
  if (started_) {
    Log().warn("ads: the mediation is started already");
    return;
  }
  started_ = true;
  Log().info("ads: desktop house ads, fill rate {}, loads of {} s, videos of {} s", settings_.fillRate,
             settings_.loadSeconds, settings_.videoSeconds);
  engine_.tweens().DelayedCall(kStartSeconds, [this, onInitialized = std::move(onInitialized)] {
    // Set before the callback, so a load asked for inside it is accepted.
    initialized_ = true;
    if (onInitialized) onInitialized();
  }, &life_).SetUnscaled();
}

void DesktopMediation::LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, kRewarded); }

void DesktopMediation::LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, kInterstitial); }

bool DesktopMediation::IsRewardedAdReady(const std::string& adUnitId) const {
  // Looks the unit up with find, which adds nothing to the map; a unit that was never loaded is
  // simply not ready.
  auto it = units_.find({kRewarded, adUnitId});
  return it != units_.end() && it->second.state == State::Ready;
}

void DesktopMediation::Load(const std::string& adUnitId, const char* format) {
  if (!initialized_) {
    Log().warn("ads: {} load for \"{}\" before the mediation started; ignored", format, adUnitId);
    return;
  }
  Unit& unit = units_[{format, adUnitId}];
  if (unit.state != State::Empty) return;
  unit.state = State::Loading;
  // The format pointer may be kept across the wait because both callers pass a constant that lives
  // as long as the program; the id is copied.
  engine_.tweens().DelayedCall(settings_.loadSeconds, [this, adUnitId, format] { FinishLoad(adUnitId, format); },
                               &life_).SetUnscaled();
}

bool DesktopMediation::NextLoadFills(Unit& unit) const {
  // Load n fills when it carries the count of fills up to the next whole number, so fills
  // come evenly spread and exactly at the rate over any run of loads.
  const long n = unit.loads++;
  // At a rate of 0.75 the running totals are 0.75, 1.5, 2.25 and 3: the first load (n = 0) stays
  // under 1 and fails, and the next three each reach a new whole number and fill.
  return std::floor(double(n + 1) * settings_.fillRate) > std::floor(double(n) * settings_.fillRate);
}

void DesktopMediation::FinishLoad(const std::string& adUnitId, const char* format) {
  Unit& unit = units_[{format, adUnitId}];
  const bool rewarded = std::string(format) == kRewarded;
  if (!NextLoadFills(unit)) {
    // Empty again before the handler runs, so the handler may ask for the next load at once.
    unit.state = State::Empty;
    const AdError error{kAdErrorNoFill, "No Fill"};
    if (rewarded && rewarded_.onLoadFailed) rewarded_.onLoadFailed(adUnitId, error);
    if (!rewarded && interstitial_.onLoadFailed) interstitial_.onLoadFailed(adUnitId, error);
    return;
  }
  unit.state = State::Ready;
  // As a network fetches an ad's creative with the ad, the card's pictures load now and
  // stay ready until it has been shown.
  if (rewarded) engine_.preload().Hold(CardPictures());
  const AdInfo info = Info(adUnitId, format, "");
  if (rewarded && rewarded_.onLoaded) rewarded_.onLoaded(adUnitId, info);
  if (!rewarded && interstitial_.onLoaded) interstitial_.onLoaded(adUnitId, info);
}

AdInfo DesktopMediation::Info(const std::string& adUnitId, const char* format, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = format;
  info.networkName = kNetworkName;
  info.placement = placement;
  info.revenue = settings_.revenue;
  // Zero is a known revenue here; only a negative one is reported as undefined.
  info.revenuePrecision = settings_.revenue < 0 ? "undefined" : "publisher_defined";
  return info;
}

void DesktopMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  const AdInfo info = Info(adUnitId, kRewarded, placement);
  auto it = units_.find({kRewarded, adUnitId});
  if (it == units_.end() || it->second.state != State::Ready) {
    if (rewarded_.onDisplayFailed) rewarded_.onDisplayFailed(adUnitId, {kAdErrorNotReady, "Ad not ready"}, info);
    return;
  }
  GameObject* shown = Instantiate(engine_, kOverlayTemplate);
  HouseAdOverlay* overlay = shown ? shown->GetComponent<HouseAdOverlay>() : nullptr;
  if (!overlay) {
    Log().error("ads: the video could not be shown: {} is missing or has no {}", kOverlayTemplate,
                HouseAdOverlay::kTypeName);
    // A card without its overlay component would have nothing to close it, so the instance is
    // removed.
    if (shown) engine_.scene().Destroy(shown);
    it->second.state = State::Empty;
    if (rewarded_.onDisplayFailed)
      rewarded_.onDisplayFailed(adUnitId, {kAdErrorDisplayFailed, "The video could not be shown"}, info);
    return;
  }
  it->second.state = State::Showing;
  // The overlay can outlive the mediation, so its callbacks test this watch before they touch
  // `this`.
  const std::weak_ptr<const void> alive = life_.Watch();
  overlay->Play(
      settings_.videoSeconds,
      [this, alive, adUnitId, info] {
        if (alive.expired()) return;
        if (rewarded_.onClicked) rewarded_.onClicked(adUnitId, info);
      },
      [this, alive, adUnitId, info](bool watched) {
        if (!alive.expired()) Closed(adUnitId, info, watched);
      });
  if (rewarded_.onDisplayed) rewarded_.onDisplayed(adUnitId, info);
  // Networks pay per impression: the revenue comes with the display.
  if (rewarded_.onRevenuePaid) rewarded_.onRevenuePaid(adUnitId, info);
}

std::vector<std::string> DesktopMediation::CardPictures() const {
  std::set<std::string> pictures, visited;
  CollectPicturePaths(engine_.resources(), nlohmann::json(kOverlayTemplate), pictures, visited);
  return {pictures.begin(), pictures.end()};
}

void DesktopMediation::Closed(const std::string& adUnitId, const AdInfo& info, bool watched) {
  units_[{kRewarded, adUnitId}].state = State::Empty;
  // The closing unit is Empty by now and does not count itself. If a second rewarded unit is still
  // Ready, the pictures stay held for its show.
  const bool anotherReady = std::any_of(units_.begin(), units_.end(), [](const auto& kv) {
    return kv.first.first == kRewarded && kv.second.state == State::Ready;
  });
  if (!anotherReady) engine_.preload().Unhold(CardPictures());
  // An early close skips the reward but still reports hidden.
  if (watched && rewarded_.onReceivedReward) rewarded_.onReceivedReward(adUnitId, {"coins", 1}, info);
  if (rewarded_.onHidden) rewarded_.onHidden(adUnitId, info);
}

}  // namespace rp
