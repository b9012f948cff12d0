// The two screens that sell coins for a video, on the game's own templates and data, with
// the game's real ad stack (the ad manager, the mediation layer, the desktop's house ads)
// and its analytics facades: the bonus challenge's result doubles its coins, the salon's
// not-enough-coins popup gives the video's coins. A video closed early pays nothing and
// leaves the offer; one watched to its end pays once, with its analytics events and the
// publisher's ad and resource records; with ads that never fill the player is told and
// nothing is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/install_audio.h"
#include "autoplay/error_counter.h"
#include "bonus/bonus_level_panel.h"
#include "bonus/install_bonus.h"
#include "bonus/point_controller.h"
#include "bonus/result_panel.h"
#include "bonus/so_quality_table_bonus.h"
#include "core/data/so_data_money.h"
#include "core/save/user_data.h"
#include "core/static_field.h"
#include "decor/decor_panel.h"
#include "decor/install_decor.h"
#include "decor/item_decor.h"
#include "decor/move_bg_decor.h"
#include "decor/not_enough_popup.h"
#include "engine/component_registry.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "platform/consent/desktop_consent.h"
#include "platform/mediation/desktop_mediation.h"
#include "platform/mediation/house_ad_overlay.h"
#include "platform/register_platform_components.h"
#include "services/ads/ads_manager.h"
#include "services/ads/install_ads.h"
#include "services/ads_world.h"
#include "services/analytics/firebase_game_analytics.h"
#include "support/screen_world.h"

namespace rp {
namespace {

using test::ScreenWorld;

const std::filesystem::path kGameData = std::filesystem::path(RP_RESOURCES_DIR) / "SO_DATA";
constexpr float kVideoSeconds = 2;

// A world with the game's ad stack over the desktop's house ads, consent already given.
struct AdScreenWorld {
  explicit AdScreenWorld(double fillRate) : world(kGameData) {
    Engine& e = world.engine;
    RegisterPlatformComponents(e.Service<ComponentRegistry>());
    RegisterAudioGameComponents(e.Service<ComponentRegistry>());
    e.prefs().SetInt(DesktopConsent::kKeyConsent, 1);
    DesktopAdSettings settings;
    settings.fillRate = fillRate;
    settings.loadSeconds = 0.5f;
    settings.videoSeconds = kVideoSeconds;
    Mediation::Set(e, std::make_shared<DesktopMediation>(e, settings));
    AnalyticsService::Set(e, analytics);
    AttributionService::Set(e, std::make_shared<test::RecordingAttribution>());
    e.scene().CreateObject("FirebaseAnalyticHandle")->AddComponent<FirebaseAnalyticHandle>()->firebaseInitialized = true;
    GameFlowHooks::Of(e).SetAnalytics(std::make_shared<FirebaseGameAnalytics>(e));
    AdsManager* ads = InstallAds(e);
    ads->ShowTextNotiNoAdAvailable.Subscribe([this](const std::string&) { ++notices; });
    world.Wait(DesktopMediation::kStartSeconds + settings.loadSeconds + 0.2f);  // the first video is in
  }
  HouseAdOverlay* Video() { return world.engine.scene().FindObjectOfType<HouseAdOverlay>(); }
  // Closes the video on screen early, or watches it to the end and closes it.
  void EndVideo(bool early) {
    HouseAdOverlay* video = Video();
    ASSERT_NE(video, nullptr);
    world.Wait(early ? HouseAdOverlay::kSkipAfter + 0.1f : kVideoSeconds + 0.1f);
    world.Tap(early ? *video->buttonSkip : *video->buttonClose);
    world.Wait(0.1f);
    EXPECT_EQ(Video(), nullptr);
  }
  long Count(const std::string& event) const {
    return std::count(analytics->events.begin(), analytics->events.end(), event);
  }
  long Records(const std::string& record) const {
    const std::vector<std::string>& records = world.recorder->records;
    return std::count(records.begin(), records.end(), record);
  }

  ErrorCounter errors;
  ScreenWorld world;
  std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
  int notices = 0;
};

// One screen that offers a video: how to bring it up, its button, what it pays and how
// the publisher hears of it.
struct Offer {
  std::string placement, place;
  std::string adLog, resourcePlace;  // the reward's ad record, the resource record's place
  std::function<Button*(AdScreenWorld&)> open;  // brings the screen up; its video button
  std::function<int(AdScreenWorld&)> payout;    // the coins the video pays
};

Button* OpenBonusResult(AdScreenWorld& w) {
  Engine& e = w.world.engine;
  InstallBonus(e);
  w.world.game->ListCharacterBonus.push_back(e.resources().Load<Template>("Templates/Bonus/Doll1"));
  BonusLevelPanel* panel = w.world.Add("BonusLevelPanel")->GetComponent<BonusLevelPanel>();
  PointController& points = *PointController::Instance();
  points.dataBonus = e.resources().Load<SO_DataBonus>("SO_DATA/Bonus/1/DataBonus")->_dataBonus;
  points.dataQualityItem = e.resources().Load<SO_QualityTableBonus>("SO_DATA/Bonus/1/Quality")->dataQualityItem;
  points.ResetDataPick();
  points.pointCharacter = 70;
  points.pointBot = 50;
  ResultPanel& result = *panel->resultPanel;
  result.SetData();
  result.Show();
  w.world.Wait(3.5f);  // the buttons have grown
  return result.btnReward.get();
}

Button* OpenNotEnoughPopup(AdScreenWorld& w) {
  InstallDecor(w.world.engine);
  DecorPanel* panel = w.world.Add("DecorPanel")->GetComponent<DecorPanel>();
  w.world.Wait(0.1f);
  panel->ActiveDecorPanel();
  w.world.Wait(MoveBGDecor::kSweepDelay + 2 * MoveBGDecor::kSweepTime + 1.2f);
  w.world.Tap(*panel->ListItemsDecor[0]);  // not enough coins for it
  w.world.Wait(0.6f);                      // the popup has grown
  return panel->notEnoughPopup->btnWatchAds.get();
}

const Offer kOffers[] = {
    {"ClaimEndBonus", "PK", "ad 2 endPK 1", "endPK", OpenBonusResult,
     [](AdScreenWorld& w) { return 2 * w.world.engine.scene().FindObjectOfType<ResultPanel>()->valueMoneyCollect; }},
    {"MoneyDecor", "decor", "ad 2 decor 1", "decor", OpenNotEnoughPopup,
     [](AdScreenWorld& w) { return StaticField::DataMoney(w.world.engine)->moneyWatchAds; }},
};

TEST(RewardedScreens, AnEarlyCloseKeepsTheOfferAndAVideoWatchedToItsEndPaysOnce) {
  for (const Offer& offer : kOffers) {
    SCOPED_TRACE(offer.placement);
    AdScreenWorld w(1);
    UserData::SetMONEY(w.world.engine, 0);
    Button* watch = offer.open(w);
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(watch->gameObject().activeInHierarchy()) << "the game has rewarded videos";
    const int payout = offer.payout(w);
    ASSERT_GT(payout, 0);
    const std::string shown = "ads_reward_show_success level=000 rewardFor=" + offer.placement;
    const std::string complete = "ads_reward_complete level=000 rewardFor=" + offer.placement;
    const std::string claim = "ads_reward_claim ads_place=" + offer.place;
    const std::string paid = "source " + offer.resourcePlace + " " + offer.resourcePlace + " money " + std::to_string(payout) + " 0";

    w.world.Tap(*watch);
    w.EndVideo(true);
    EXPECT_EQ(UserData::MONEY(w.world.engine), 0) << "closed early: no coins";
    EXPECT_EQ(w.Count(shown), 1);
    EXPECT_EQ(w.Count(complete), 0);
    EXPECT_EQ(w.Count(claim), 0);
    EXPECT_EQ(w.Records(offer.adLog) + w.Records(paid), 0);
    ASSERT_TRUE(watch->gameObject().activeInHierarchy() && watch->interactable) << "the offer stands";

    w.world.Wait(1.0f);  // the next video loads
    w.world.Tap(*watch);
    w.EndVideo(false);
    w.world.Wait(2.0f);  // the coins fly into the counter
    EXPECT_EQ(UserData::MONEY(w.world.engine), payout);
    EXPECT_EQ(w.Count(shown), 2);
    EXPECT_EQ(w.Count(claim), 1);
    EXPECT_EQ(w.Count(complete), 1);
    EXPECT_EQ(w.Records(offer.adLog), 1);
    EXPECT_EQ(w.Records(paid), 1);
    // The screen's claim comes with the reward, before the mediation reports it complete.
    const auto& events = w.analytics->events;
    EXPECT_LT(std::find(events.begin(), events.end(), claim), std::find(events.begin(), events.end(), complete));
    w.world.Wait(1.0f);
    EXPECT_FALSE(watch->gameObject().activeInHierarchy()) << "paid: the offer is gone";
    EXPECT_EQ(UserData::MONEY(w.world.engine), payout);
    EXPECT_EQ(w.notices, 0);
    EXPECT_EQ(w.errors.count(), 0) << w.errors.first();
  }
}

TEST(RewardedScreens, WithAdsThatNeverFillThePlayerIsToldAndNothingIsPaid) {
  for (const Offer& offer : kOffers) {
    SCOPED_TRACE(offer.placement);
    AdScreenWorld w(0);
    UserData::SetMONEY(w.world.engine, 0);
    Button* watch = offer.open(w);
    ASSERT_NE(watch, nullptr);
    w.world.Tap(*watch);
    w.world.Wait(0.5f);
    EXPECT_EQ(w.Video(), nullptr);
    EXPECT_EQ(w.notices, 1);
    EXPECT_EQ(UserData::MONEY(w.world.engine), 0);
    EXPECT_TRUE(watch->gameObject().activeInHierarchy() && watch->interactable) << "the offer stands";
    for (const std::string& e : w.analytics->events) EXPECT_FALSE(e.starts_with("ads_reward_")) << e;
    EXPECT_EQ(w.Records(offer.adLog), 0);
    for (const std::string& r : w.world.recorder->records) EXPECT_FALSE(r.starts_with("source ")) << r;
    EXPECT_EQ(w.errors.count(), 0) << w.errors.first();
  }
}

}  // namespace
}  // namespace rp
