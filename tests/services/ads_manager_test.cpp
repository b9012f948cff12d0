/*
 * Exercises the ad manager against a scripted mediation layer, from its stored settings to the
 * callbacks of a video request. ManagerWorld supplies an engine and plugs the script into the
 * manager. A request goes through ShowVideo to the script, which answers before the call returns;
 * the test then plays the rest by calling OnRewarded or OnVideoClosed. The last test puts
 * AdsRewardedVideo on top and checks that its callbacks get exactly one answer per request.
 */
#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "services/ads/ads_rewarded_video.h"
#include "services/ads/i_ads.h"
#include "services/ads_world.h"

namespace rp {
namespace {

// The mediation layer as a script: it remembers the requests and shows nothing itself.
struct ScriptedAds : IAds {
  std::vector<RewardFor> requests;
  // False plays a request without an ad: noAd is called first, then result with false. True calls
  // result alone; the reward is left to the test.
  bool fill = true;
  void InitMediation(std::function<void()>) override {}
  void ShowVideo(RewardFor rewardFor, std::function<void(const std::string&)> noAd,
                 std::function<void(bool)> result) override {
    requests.push_back(rewardFor);
    if (!fill) noAd("");
    result(fill);
  }
};

// The members are built before the constructor body, so an engine exists when Instance() is called
// without being given one. The manager holds a plain pointer to the script, which lives in the
// same object.
struct ManagerWorld {
  ManagerWorld() {
    ads = AdsManager::Instance();
    ads->adsMediation = &scripted;
  }
  Engine engine;
  ScriptedAds scripted;
  AdsManager* ads = nullptr;
};

TEST(AdsManager, AFreshInstallCountsItsFirstLaunchAndTheAdSwitchIsOn) {
  ManagerWorld w;
  EXPECT_EQ(AdsManager::SESSION_TIME(w.engine), 1);
  EXPECT_TRUE(w.ads->HIEN_QC());
  // Nothing has been stored for the switch yet, so this flag alone turns the answer from on to
  // off.
  w.ads->hien_qc_default_false = true;
  EXPECT_FALSE(w.ads->HIEN_QC());
}

TEST(AdsManager, TheAdSwitchTurnedOffStaysOffAndIgnoresRequestsWithoutANotice) {
  ManagerWorld w;
  int notices = 0;
  w.ads->ShowTextNotiNoAdAvailable.Subscribe([&](const std::string&) { ++notices; });
  w.ads->SetHIEN_QC(false);
  // Stored as 0: a deleted key would read back as the default, on.
  EXPECT_TRUE(w.engine.prefs().HasKey(AdsManager::KEY_HIEN_QC));
  // The fallback of 1 differs from the expected 0, so a missing key cannot pass as a stored one.
  EXPECT_EQ(w.engine.prefs().GetInt(AdsManager::KEY_HIEN_QC, 1), 0);
  EXPECT_FALSE(w.ads->HIEN_QC());
  // With no fill, a request that slipped through to the script would also raise the notice counted
  // above.
  w.scripted.fill = false;
  bool called = false;
  w.ads->ShowVideo([&] { called = true; }, RewardFor::ClaimEndMakeUp);
  // A reward arriving anyway shows that the ignored request left no callback behind.
  w.ads->OnRewarded();
  EXPECT_TRUE(w.scripted.requests.empty());
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(called);
  w.ads->SetHIEN_QC(true);
  EXPECT_TRUE(w.ads->HIEN_QC());
}

TEST(AdsManager, OfTwoRequestsBeforeARewardOnlyTheSecondCallbackRunsOnce) {
  ManagerWorld w;
  std::vector<std::string> calls;
  w.ads->ShowVideo([&] { calls.push_back("first"); }, RewardFor::ClaimEndMakeUp);
  w.ads->ShowVideo([&] { calls.push_back("second"); }, RewardFor::MoneyDecor);
  w.ads->OnRewarded();
  // The first reward used up the waiting callback, so this one finds nothing to run.
  w.ads->OnRewarded();
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // Both requests still reach the mediation; it is only the older callback that is dropped.
  EXPECT_EQ(w.scripted.requests, (std::vector<RewardFor>{RewardFor::ClaimEndMakeUp, RewardFor::MoneyDecor}));
}

TEST(AdsManager, RemoteAdSettingsReadTheirDefaultsAndPresentFlagsAreDeletedWhenFalse) {
  ManagerWorld w;
  Engine& e = w.engine;
  EXPECT_EQ(AdsManager::ADS_INTERVAL(e), 25);
  EXPECT_TRUE(AdsManager::RESUME_ADS(e));
  EXPECT_FALSE(AdsManager::RESUME_INTER(e));
  EXPECT_FALSE(AdsManager::COLLAP_BANNER_ADMOB(e));
  EXPECT_FALSE(AdsManager::RESET_INTERVAL_BEFORE_REWARD(e));
  EXPECT_EQ(AdsManager::TIME_RELOAD_COLLAP_AD(e), 30);
  EXPECT_EQ(AdsManager::LEVEL(e), 0);
  AdsManager::SetRESET_INTERVAL_BEFORE_REWARD(e, true);
  // This setting is read by the key's presence, not its value: 0 is stored and the getter still
  // answers true. The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(e.prefs().GetInt(AdsManager::KEY_RESET_INTERVAL_BEFORE_REWARD, -1), 0);  // present, stored as 0
  EXPECT_TRUE(AdsManager::RESET_INTERVAL_BEFORE_REWARD(e));
  // Switched on first so that there is a key for the false to delete.
  AdsManager::SetRESUME_INTER(e, true);
  AdsManager::SetRESUME_INTER(e, false);
  EXPECT_FALSE(e.prefs().HasKey(AdsManager::KEY_RESUME_INTER));
  AdsManager::SetRESUME_ADS(e, false);
  // This one defaults to on, so off has to be written as 0; deleting the key would turn it on
  // again.
  EXPECT_EQ(e.prefs().GetInt(AdsManager::KEY_RESUME_ADS, -1), 0);
}

// The screens' video over the manager: each request ends exactly once.
TEST(AdsRewardedVideo, EachRequestEndsOnceAndANewerRequestEndsTheOlderUnrewarded) {
  ManagerWorld w;
  AdsRewardedVideo video(*w.ads);
  std::vector<std::string> ends;
  // Makes a callback that adds its name and outcome to the list. The name is captured by value
  // because it is a parameter of the outer lambda and gone once that returns.
  auto record = [&](const char* name) { return [&ends, name](bool r) { ends.push_back(std::string(name) + (r ? " rewarded" : " not")); }; };

  video.ShowVideo("ClaimEndMakeUp", record("a"));
  video.ShowVideo("MoneyDecor", record("b"));  // overlaps: the last placement wins
  w.ads->OnRewarded();
  w.ads->OnVideoClosed();
  // "a" ends unrewarded although a reward followed, and the close after the reward gives "b" no
  // second end.
  EXPECT_EQ(ends, (std::vector<std::string>{"a not", "b rewarded"}));

  ends.clear();
  video.ShowVideo("ClaimEndMakeUp", record("closed early"));
  w.ads->OnVideoClosed();
  w.scripted.fill = false;
  video.ShowVideo("ClaimEndMakeUp", record("no ad"));
  video.ShowVideo("NoSuchPlace", record("unknown"));
  w.ads->SetHIEN_QC(false);
  video.ShowVideo("ClaimEndMakeUp", record("switched off"));
  EXPECT_EQ(ends, (std::vector<std::string>{"closed early not", "no ad not", "unknown not", "switched off not"}));
  // Four are "a", "b", "closed early" and "no ad". The unknown placement and the request made with
  // the switch off end without reaching the mediation.
  EXPECT_EQ(w.scripted.requests.size(), 4u);
}

}  // namespace
}  // namespace rp
