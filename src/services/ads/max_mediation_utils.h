#pragma once
// MaxMediationUtils: the mediation layer behind the ad manager. Once started it prepares
// the rewarded unit and the interstitial unit (which nothing shows) and keeps an ad loaded
// in each: a failed load is tried again after a back-off of 2, 4, 8, 16, 16... seconds for
// rewarded ads (2 ... 64 for interstitials), reset by the next successful load. A rewarded
// request shows the loaded ad, or raises the no-ad event and schedules a reload when none
// is ready. Every rewarded event is reported to analytics with the analytics level and the
// placement of the current request; a reported revenue (0 included, negative never) goes
// to the attribution service, the analytics event "ad_impression" and the publisher's ad
// record. The game is held still while a video is on screen.
#include <functional>
#include <string>

#include "common/singleton_dont_destroy.h"
#include "services/ads/i_ads.h"

namespace rp {

struct AdInfo;

class MaxMediationUtils : public SingletonDontDestroy<MaxMediationUtils>, public IAds {
 public:
  static constexpr const char* kTypeName = "MaxMediationUtils";
  static constexpr int kRewardBackOffCap = 4;  // 2^4 = 16 s at most
  static constexpr int kInterBackOffCap = 6;   // 2^6 = 64 s at most

  // Ad unit ids (placeholders until set for a store build).
  std::string interAdUnitIDAndroid = "?Android-ad-unit-ID?";
  std::string rewardAdUnitIDAndroid = "?Android-ad-unit-ID?";
  bool isDebug = false;

  RewardFor rewardFor = RewardFor::ItemMakeup;  // the placement of the current rewarded request
  int retryAttempt = 0;                         // rewarded loads failed in a row
  int retryAttemptInter = 0;                    // interstitial loads failed in a row

  // The wait before the next try after `failures` failed loads in a row: 2^min(cap, failures + 1).
  static float RetryDelay(int failures, int cap);

  void InitMediation(std::function<void()> callback) override;
  void ShowVideo(RewardFor _rewardFor, std::function<void(const std::string&)> noAd,
                 std::function<void(bool shown)> result) override;

 protected:
  void OnDestroyManager() override;

 private:
  void OnSdkInitialized();
  void PrepareInterstitial();
  void PrepareRewarded();
  void LoadRewardedAd();
  void LoadInterstitial();
  // Waits out the back-off of the next try, then loads.
  void ReloadRewardedWithBackOff();
  void OnRewardedRevenue(const AdInfo& info);
  void HoldGame(bool hold);

  bool started_ = false;
  bool holding_ = false;  // the game is held still for a video
};

}  // namespace rp
