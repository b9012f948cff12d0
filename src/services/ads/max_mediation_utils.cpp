/*
 * Drives the mediation SDK through event handlers. InitMediation initializes the SDK, and its
 * answer registers the handlers of both ad units and asks for their first loads; from then on a
 * load failure, a close or a failed display leads to the next load. ShowVideo only starts a video:
 * its reward and its close come back later through the rewarded handlers, which pass them to the
 * ad manager. The handlers share the placement of the latest request, the failure counts and the
 * pause flag.
 */
#include "services/ads/max_mediation_utils.h"

#include <algorithm>
#include <cmath>

#include "common/game_pause.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "platform/attribution/i_attribution_service.h"
#include "platform/mediation/i_mediation.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_tracking_event.h"

namespace rp {

// With the cap at 4, no earlier failure gives 2^1 = 2 s, three give 2^4 = 16 s, and ten still give
// 16 s because the exponent stops at the cap.
float MaxMediationUtils::RetryDelay(int failures, int cap) {
  return float(std::pow(2.0, std::min(cap, failures + 1)));
}

// A manager destroyed while a video is on screen gives back its hold, since the close handler will
// no longer do so.
void MaxMediationUtils::OnDestroyManager() { HoldGame(false); }

void MaxMediationUtils::InitMediation(std::function<void()>) {
  // A second start would register the handlers again and ask for extra loads.
  if (started_) return;
  started_ = true;
  Ref<MaxMediationUtils> self(this);
  Mediation::Of(engine()).Initialize([self] {
    if (self) self->OnSdkInitialized();
  });
}

void MaxMediationUtils::OnSdkInitialized() {
  Log().info("ads: mediation ready");
  PrepareInterstitial();
  PrepareRewarded();
}

void MaxMediationUtils::PrepareInterstitial() {
  Ref<MaxMediationUtils> self(this);
  InterstitialAdEvents events;
  events.onLoaded = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    self->retryAttemptInter = 0;
    Engine& e = self->engine();
    FirebaseTrackingEvent::ad_inter_load_success(e, AdsManager::LEVEL(e));
  };
  events.onLoadFailed = [self](const std::string&, const AdError& error) {
    if (!self) return;
    Engine& e = self->engine();
    FirebaseTrackingEvent::ad_inter_load_fail(e, AdsManager::LEVEL(e));
    // The delay is taken before the count goes up, so the first failure waits 2 s and the second 4
    // s.
    const float wait = RetryDelay(self->retryAttemptInter, kInterBackOffCap);
    ++self->retryAttemptInter;
    Log().info("ads: interstitial load failed ({} {}); next try in {} s", error.code, error.message, wait);
    e.tweens().DelayedCall(wait, [self] {
      if (self) self->LoadInterstitial();
    }, &self->lifeToken()).SetUnscaled();
  };
  // A shown interstitial is used up, so its close asks for the next one at once, without a
  // back-off.
  events.onHidden = [self](const std::string&, const AdInfo&) {
    if (self) self->LoadInterstitial();
  };
  events.onDisplayFailed = [self](const std::string&, const AdError&, const AdInfo&) {
    if (self) self->LoadInterstitial();
  };
  // The handlers are in place before the first load, so that its result cannot be missed.
  Mediation::Of(engine()).SetInterstitialEvents(std::move(events));
  LoadInterstitial();
}

void MaxMediationUtils::LoadInterstitial() { Mediation::Of(engine()).LoadInterstitial(interAdUnitIDAndroid); }

void MaxMediationUtils::LoadRewardedAd() { Mediation::Of(engine()).LoadRewardedAd(rewardAdUnitIDAndroid); }

// Called for a failed load and also for a request that found no ad ready, so both lengthen the
// wait. With retryAttempt at 2 the wait is 2^3 = 8 s and the count becomes 3. The delay runs in
// unscaled time, so the game's time scale does not stretch it.
void MaxMediationUtils::ReloadRewardedWithBackOff() {
  const float wait = RetryDelay(retryAttempt, kRewardBackOffCap);
  ++retryAttempt;
  Ref<MaxMediationUtils> self(this);
  engine().tweens().DelayedCall(wait, [self] {
    if (self) self->LoadRewardedAd();
  }, &lifeToken()).SetUnscaled();
}

void MaxMediationUtils::PrepareRewarded() {
  Ref<MaxMediationUtils> self(this);
  // The analytics events of the rewarded unit, with the current request's placement.
  auto report = [self](void (*event)(Engine&, int, const std::string&)) {
    if (!self) return;
    Engine& e = self->engine();
    // The level and placement are read when the event fires, not when the handler is made. A load
    // therefore reports the placement of the latest request, or ItemMakeup before the first one.
    event(e, AdsManager::LEVEL(e), ToString(self->rewardFor));
  };
  RewardedAdEvents events;
  events.onLoaded = [self, report](const std::string&, const AdInfo&) {
    if (!self) return;
    report(&FirebaseTrackingEvent::ads_reward_load);
    self->retryAttempt = 0;
  };
  events.onLoadFailed = [self](const std::string&, const AdError& error) {
    if (!self) return;
    Log().info("ads: rewarded load failed ({} {})", error.code, error.message);
    self->ReloadRewardedWithBackOff();
  };
  events.onDisplayed = [self, report](const std::string&, const AdInfo&) {
    if (!self) return;
    // The hold begins when the ad is really on screen, not when it is requested, so a request that
    // shows nothing leaves the game running.
    self->HoldGame(true);
    report(&FirebaseTrackingEvent::ads_reward_show_success);
  };
  events.onClicked = [report](const std::string&, const AdInfo&) { report(&FirebaseTrackingEvent::ads_reward_click); };
  events.onDisplayFailed = [self, report](const std::string&, const AdError& error, const AdInfo&) {
    if (!self) return;
    Log().warn("ads: the rewarded ad could not be shown ({} {})", error.code, error.message);
    self->HoldGame(false);
    report(&FirebaseTrackingEvent::ads_reward_show_fail);
    self->LoadRewardedAd();
    // A failed display counts as a close for the ad manager's listeners; without it the screen's
    // request would wait on with no answer.
    if (AdsManager* ads = AdsManager::Existing()) ads->OnVideoClosed();
  };
  events.onHidden = [self](const std::string&, const AdInfo&) {
    if (!self) return;
    self->HoldGame(false);
    self->LoadRewardedAd();
    // When the reward came before this, the screen's request has already ended with true and the
    // close changes nothing; otherwise the close ends it with false.
    if (AdsManager* ads = AdsManager::Existing()) ads->OnVideoClosed();
  };
  events.onRevenuePaid = [self](const std::string&, const AdInfo& info) {
    if (self) self->OnRewardedRevenue(info);
  };
  events.onReceivedReward = [report](const std::string&, const AdReward&, const AdInfo&) {
    if (AdsManager* ads = AdsManager::Existing()) ads->OnRewarded();
    report(&FirebaseTrackingEvent::ads_reward_complete);
  };
  Mediation::Of(engine()).SetRewardedEvents(std::move(events));
  LoadRewardedAd();
}

void MaxMediationUtils::ShowVideo(RewardFor _rewardFor, std::function<void(const std::string&)> noAd,
                                  std::function<void(bool shown)> result) {
  // Set before the ready check, so the events that follow carry this request's placement.
  rewardFor = _rewardFor;
  IMediation& mediation = Mediation::Of(engine());
  if (!mediation.IsRewardedAdReady(rewardAdUnitIDAndroid)) {
    Log().info("ads: no rewarded video ready for \"{}\"; the player is told, and one more is loaded", ToString(_rewardFor));
    // The notice goes out within this call, ahead of the result and the scheduled reload, so the
    // caller must have its callbacks ready before asking.
    if (noAd) noAd("");
    if (result) result(false);
    ReloadRewardedWithBackOff();
    return;
  }
  mediation.ShowRewardedAd(rewardAdUnitIDAndroid, ToString(_rewardFor));
  // True means that the SDK was asked to show the ad; a display that fails afterwards arrives
  // through onDisplayFailed.
  if (result) result(true);
}

void MaxMediationUtils::OnRewardedRevenue(const AdInfo& info) {
  const double revenue = info.revenue;
  // Tested before anything is sent, so a negative amount reaches none of the three receivers,
  // while 0 reaches them all.
  if (revenue < 0) return;
  Log().debug("ads: rewarded revenue {} USD", revenue);
  Engine& e = engine();
  AdRevenue adjust;
  adjust.source = "applovin_max_sdk";
  adjust.revenue = revenue;
  adjust.currency = "USD";
  adjust.network = info.networkName;
  adjust.adUnit = info.adUnitIdentifier;
  adjust.placement = info.placement;
  adjust.callbackParameters = {{"ad_type", info.adFormat}};
  AttributionService::Of(e).TrackAdRevenue(adjust);
  FirebaseTrackingEvent::LogWithParameters(e, "ad_impression",
                                           {{"ad_platform", std::string("max_mediation")},
                                            {"ad_source", info.networkName},
                                            {"ad_format", info.adFormat},
                                            {"currency", std::string("USD")},
                                            {"value", revenue}});
  AdsManager* ads = AdsManager::Existing();
  GameFlowHooks::Of(e).publisherLog().SendAdRevenueLog(AdLogType::Reward, ads ? ads->adWhere : std::string(),
                                                        info.revenuePrecision, "", revenue, info.networkName, "Max", 0);
}

void MaxMediationUtils::HoldGame(bool hold) {
  // Repeated calls with the same value do nothing, which keeps one release for each hold: a close
  // without a display, or a destroy after the close, releases nothing.
  if (hold == holding_) return;
  holding_ = hold;
  Engine& e = engine();
  if (hold) GamePause::Of(e).Hold(e, this);
  else GamePause::Of(e).Release(e, this);
}

}  // namespace rp
