/*
 * Tests how ads are loaded, shown and reported by playing the mediation SDK by hand: each test
 * fires the rewarded or interstitial callbacks itself and reads back what AdsWorld recorded. The
 * path under test runs from a callback or a ShowVideo request to a new load, a show, an analytics
 * event or a revenue record. Loads are recorded as unscaled engine times, so ticking the engine
 * and subtracting gives the waits between retries. The order of the fired callbacks matters, since
 * the reward, the pause and the events all follow from it.
 */
#include "services/ads/max_mediation_utils.h"

#include <gtest/gtest.h>

#include "common/game_pause.h"
#include "services/ads/ads_manager.h"
#include "services/ads_world.h"

namespace rp {
namespace {

using test::AdsWorld;
using test::RewardedInfo;

// A started mediation layer with its rewarded and interstitial units prepared.
struct Started : AdsWorld {
  // When this returns, one rewarded and one interstitial load are already on record, so the load
  // counts in the tests start from 1 and not from 0.
  Started() {
    ads = AdsManager::Instance();
    utils = MaxMediationUtils::Instance();
    ads->InitMediation();
    mediation->initialized();
  }
  // The seconds between a failed load and the next one asked for.
  std::vector<float> RewardedWaits(int failures) {
    std::vector<float> waits;
    for (int i = 0; i < failures; ++i) {
      // The count and the clock are read before the failure is fired, so a reload made inside the
      // callback itself would show up as a wait of zero. If no load comes within 100 seconds the
      // loop gives up, and the last recorded load is then no later than the failure: the wait
      // comes out as zero or less and fails the comparison.
      const size_t loads = mediation->rewardedLoads.size();
      const float failedAt = engine.time().unscaledTime;
      mediation->rewarded.onLoadFailed("unit", {204, "No Fill"});
      while (mediation->rewardedLoads.size() == loads && engine.time().unscaledTime < failedAt + 100) engine.Tick(kDt);
      waits.push_back(mediation->rewardedLoads.back() - failedAt);
    }
    return waits;
  }
  AdsManager* ads = nullptr;
  MaxMediationUtils* utils = nullptr;
};

// Ticks are whole frames, so a reload can be seen a little after its due time; two frames of slack
// cover that. The ASSERT leaves this helper but not the calling test, and it keeps the loop from
// reading past the shorter list.
void ExpectWaits(const std::vector<float>& waits, const std::vector<float>& expected) {
  ASSERT_EQ(waits.size(), expected.size());
  for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 2 * AdsWorld::kDt) << "wait " << i;
}

TEST(MaxMediationUtils, RewardedLoadFailuresBackOffTo16SecondsAndASuccessResetsTheWait) {
  Started w;
  ASSERT_EQ(w.mediation->rewardedLoads.size(), 1u);  // the first ad, at once
  // The wait doubles with each failure in a row, 2, 4, 8, 16, and the fifth failure stays at 16
  // instead of going to 32. The success below sets the count back to 0, which is why the next two
  // failures wait 2 and 4 again.
  ExpectWaits(w.RewardedWaits(5), {2, 4, 8, 16, 16});
  w.mediation->rewarded.onLoaded("unit", RewardedInfo(0));
  EXPECT_EQ(w.utils->retryAttempt, 0);
  ExpectWaits(w.RewardedWaits(2), {2, 4});
}

TEST(MaxMediationUtils, InterstitialLoadFailuresBackOffTo64SecondsEachReported) {
  Started w;
  ASSERT_EQ(w.mediation->interLoads.size(), 1u);
  // The level is set before the first failure because each event carries it, padded to three
  // digits: 3 is sent as 003.
  AdsManager::SetLEVEL(w.engine, 3);
  std::vector<float> waits;
  for (int i = 0; i < 7; ++i) {
    const size_t loads = w.mediation->interLoads.size();
    const float failedAt = w.engine.time().unscaledTime;
    w.mediation->interstitial.onLoadFailed("inter", {204, "No Fill"});
    while (w.mediation->interLoads.size() == loads) w.engine.Tick(AdsWorld::kDt);
    waits.push_back(w.mediation->interLoads.back() - failedAt);
  }
  // Interstitials double the same way but have a higher ceiling: the sixth failure reaches 64 and
  // the seventh stays there.
  ExpectWaits(waits, {2, 4, 8, 16, 32, 64, 64});
  w.mediation->interstitial.onLoaded("inter", RewardedInfo(0));
  EXPECT_EQ(w.utils->retryAttemptInter, 0);
  EXPECT_EQ(w.analytics->events.front(), "ad_inter_load_fail level=003");
  EXPECT_EQ(w.analytics->events.back(), "ad_inter_load_success level=003");
  // Seven failures and one success make eight events, so a retry must not send an event of its
  // own.
  EXPECT_EQ(w.analytics->events.size(), 8u);
}

TEST(MaxMediationUtils, ARequestWithNoAdReadyRaisesTheNoticeOnceAndSchedulesOneReload) {
  Started w;
  int notices = 0;
  w.ads->ShowTextNotiNoAdAvailable.Subscribe([&](const std::string& text) {
    EXPECT_EQ(text, "");
    ++notices;
  });
  bool called = false;
  w.ads->ShowVideo([&] { called = true; }, RewardFor::ClaimEndMakeUp);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(w.mediation->shows.empty());
  // The refused request asks for its reload about two seconds later, so 2.1 seconds is just enough
  // to see the second load after the one made at start.
  w.Wait(2.1f);
  EXPECT_EQ(w.mediation->rewardedLoads.size(), 2u);
  // Neither load is answered in this test, so a third load within these 20 seconds could come only
  // from the refusal having scheduled more than one.
  w.Wait(20);
  EXPECT_EQ(w.mediation->rewardedLoads.size(), 2u);
  EXPECT_FALSE(called);
}

TEST(MaxMediationUtils, AWatchedVideoGrantsTheRewardBeforeItsCompleteEventAndHoldsTheGameWhileOnScreen) {
  Started w;
  std::vector<std::string> order;
  // The callback notes how many events had been sent when it ran, which turns the order of reward
  // and events into a number that can be checked later.
  w.ads->ShowVideo([&] { order.push_back("reward " + std::to_string(w.analytics->events.size())); },
                   RewardFor::MoneyDecor);  // no ad yet: refused, the callback waits
  w.mediation->ready = true;
  w.mediation->rewarded.onLoaded("unit", RewardedInfo(0));
  // Passing null does not wipe the callback kept from the refused request, but the reason is
  // replaced: the show is made for ClaimEndMakeUp, while the reward still runs the first callback.
  w.ads->ShowVideo(nullptr, RewardFor::ClaimEndMakeUp);
  ASSERT_EQ(w.mediation->shows, std::vector<std::string>{"ClaimEndMakeUp"});
  w.mediation->rewarded.onDisplayed("unit", RewardedInfo(0));
  EXPECT_TRUE(GamePause::Of(w.engine).paused());
  w.mediation->rewarded.onClicked("unit", RewardedInfo(0));
  w.mediation->rewarded.onReceivedReward("unit", {"coins", 1}, RewardedInfo(0));
  // Counted just before the close, so that the extra load can be put down to onHidden and not to
  // the reward.
  const size_t loads = w.mediation->rewardedLoads.size();
  w.mediation->rewarded.onHidden("unit", RewardedInfo(0));
  EXPECT_FALSE(GamePause::Of(w.engine).paused());
  EXPECT_EQ(w.mediation->rewardedLoads.size(), loads + 1);
  // The first request's callback ran, with the events up to the reward sent before it.
  ASSERT_EQ(order, std::vector<std::string>{"reward 3"});
  // Three events come before the reward, hence "reward 3", and the complete event is the fourth.
  // The first still names MoneyDecor, the reason of the refused request; the other three name the
  // request that was shown.
  EXPECT_EQ(w.analytics->events, (std::vector<std::string>{
                                     "ads_reward_load level=000 rewardFor=MoneyDecor",
                                     "ads_reward_show_success level=000 rewardFor=ClaimEndMakeUp",
                                     "ads_reward_click level=000 rewardFor=ClaimEndMakeUp",
                                     "ads_reward_complete level=000 rewardFor=ClaimEndMakeUp",
                                 }));
}

TEST(MaxMediationUtils, AVideoClosedEarlyIsShownButNotCompletedAndANewAdLoads) {
  Started w;
  bool rewarded = false;
  w.mediation->ready = true;
  w.ads->ShowVideo([&] { rewarded = true; }, RewardFor::ClaimEndMakeUp);
  w.mediation->rewarded.onDisplayed("unit", RewardedInfo(0));
  // The ad is hidden with no onReceivedReward before it. That missing call is what separates an
  // early close from a watched video, so neither the callback nor the complete event may follow.
  w.mediation->rewarded.onHidden("unit", RewardedInfo(0));
  EXPECT_FALSE(rewarded);
  EXPECT_EQ(w.analytics->events, std::vector<std::string>{"ads_reward_show_success level=000 rewardFor=ClaimEndMakeUp"});
  // One load from the start and one from the close, with no tick between: closing an ad reloads at
  // once and does not use the retry wait.
  EXPECT_EQ(w.mediation->rewardedLoads.size(), 2u);
  // A display failure is reported and loads again at once.
  w.mediation->rewarded.onDisplayFailed("unit", {-4205, "failed"}, RewardedInfo(0));
  EXPECT_EQ(w.analytics->events.back(), "ads_reward_show_fail level=000 rewardFor=ClaimEndMakeUp");
  EXPECT_EQ(w.mediation->rewardedLoads.size(), 3u);
}

TEST(MaxMediationUtils, RevenueOfZeroGoesToAllThreeReceiversAndNegativeRevenueToNone) {
  Started w;
  w.ads->adWhere = "end";
  // Negative revenue is dropped before it reaches any receiver, while zero, tried next, counts as
  // a real value. The limit therefore lies below zero, and a check for "greater than zero" would
  // break the second half of this test.
  w.mediation->rewarded.onRevenuePaid("unit", RewardedInfo(-1));
  EXPECT_TRUE(w.attribution->revenues.empty());
  EXPECT_TRUE(w.analytics->events.empty());
  EXPECT_TRUE(w.publisherLog->records.empty());

  w.mediation->rewarded.onRevenuePaid("unit", RewardedInfo(0));
  ASSERT_EQ(w.attribution->revenues.size(), 1u);
  const AdRevenue& adjust = w.attribution->revenues[0];
  EXPECT_EQ(adjust.source, "applovin_max_sdk");
  EXPECT_EQ(adjust.currency, "USD");
  EXPECT_EQ(adjust.revenue, 0);
  EXPECT_EQ(adjust.network, "TestNetwork");
  EXPECT_EQ(adjust.adUnit, "unit");
  ASSERT_EQ(adjust.callbackParameters.size(), 1u);
  EXPECT_EQ(adjust.callbackParameters[0], (std::pair<std::string, std::string>{"ad_type", "REWARDED"}));
  EXPECT_EQ(w.analytics->events,
            std::vector<std::string>{"ad_impression ad_platform=max_mediation ad_source=TestNetwork ad_format=REWARDED "
                                     "currency=USD value=0.000000"});
  // The adWhere value set at the top of the test turns up here as "end", so it has to be set
  // before the revenue callback fires.
  EXPECT_EQ(w.publisherLog->records, std::vector<std::string>{"2 \"end\" exact \"\" 0.000000 TestNetwork Max 0"});
}

TEST(MaxMediationUtils, ShowsNothingBeforeTheMediationStarted) {
  // A plain AdsWorld, not Started: InitMediation is not called and initialized is not fired, yet
  // the request must still end in one notice instead of a show.
  AdsWorld w;
  AdsManager* ads = AdsManager::Instance();
  int notices = 0;
  ads->ShowTextNotiNoAdAvailable.Subscribe([&](const std::string&) { ++notices; });
  ads->ShowVideo([] {}, RewardFor::ClaimEndMakeUp);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(w.mediation->shows.empty());
}

}  // namespace
}  // namespace rp
