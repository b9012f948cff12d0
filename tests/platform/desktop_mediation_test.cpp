// The desktop's house ads: loads that fill at the settings' rate after their delay, and a
// video that reports its events in the order a mediation SDK does, paying its reward only
// when watched to the end.
#include "platform/mediation/desktop_mediation.h"

#include <gtest/gtest.h>

#include "audio/install_audio.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"
#include "platform/mediation/house_ad_overlay.h"
#include "platform/register_platform_components.h"

namespace rp {
namespace {

constexpr float kDt = 1.0f / 60;

// An engine with the mediation running on it, whose rewarded events are written to the log as
// short words. Tests compare the log as a whole, so a missing, extra or misplaced event fails
// them.
struct MediationWorld {
  // The handlers are set before Initialize, and the constructor then plays frames until just past
  // the start time. A test therefore begins with a started mediation and "initialized" already in
  // the log, which is why several tests clear the log first.
  explicit MediationWorld(DesktopAdSettings settings) : mediation(engine, settings) {
    RegisterPlatformComponents(engine.Service<ComponentRegistry>());
    RegisterAudioGameComponents(engine.Service<ComponentRegistry>());  // the texts from the table
    RewardedAdEvents events;
    // Builds a handler that logs one fixed word. The lambda keeps the bare pointer, which is fine
    // for string literals because they live as long as the program.
    auto note = [this](const char* what) {
      return [this, what](const std::string&, const AdInfo&) { log.push_back(what); };
    };
    events.onLoaded = note("loaded");
    events.onLoadFailed = [this](const std::string&, const AdError& e) { log.push_back("failed " + std::to_string(e.code)); };
    events.onDisplayed = note("displayed");
    events.onClicked = note("clicked");
    events.onRevenuePaid = [this](const std::string&, const AdInfo& info) {
      // std::to_string prints six decimals, so a revenue of 0.0125 is logged as 0.012500.
      log.push_back("revenue " + std::to_string(info.revenue) + " " + info.revenuePrecision + " " + info.placement);
    };
    events.onHidden = note("hidden");
    events.onDisplayFailed = [this](const std::string&, const AdError& e, const AdInfo&) {
      log.push_back("display failed " + std::to_string(e.code));
    };
    events.onReceivedReward = [this](const std::string&, const AdReward&, const AdInfo&) { log.push_back("reward"); };
    mediation.SetRewardedEvents(std::move(events));
    mediation.Initialize([this] { log.push_back("initialized"); });
    Wait(DesktopMediation::kStartSeconds + kDt);
  }
  void Wait(float seconds) {
    for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) engine.Tick(kDt);
  }
  HouseAdOverlay* Overlay() { return engine.scene().FindObjectOfType<HouseAdOverlay>(); }

  // The mediation holds on to this engine, so the engine comes first and is destroyed last.
  Engine engine;
  DesktopMediation mediation;
  std::vector<std::string> log;
};

// Short times keep the tests quick: a load takes half a second and a video two. The revenue stays
// at its default, which is the 0.0125 seen in the expected logs.
DesktopAdSettings Quick(double fillRate) {
  DesktopAdSettings s;
  s.fillRate = fillRate;
  s.loadSeconds = 0.5f;
  s.videoSeconds = 2;
  return s;
}

// At a rate of 0.5 the outcomes must alternate strictly, starting with a failure, so the fill is
// predictable and not drawn at random.
TEST(DesktopMediation, LoadsTakeTheirTimeAndFillEvenlyAtTheFillRate) {
  MediationWorld w(Quick(0.5));
  std::vector<std::string> outcomes;
  for (int i = 0; i < 6; ++i) {
    w.log.clear();
    w.mediation.LoadRewardedAd("unit");
    w.mediation.LoadRewardedAd("unit");  // one load at a time
    // 0.4 s is still inside the 0.5 s load and 0.6 s is past it. One log entry after that shows
    // that the second request did not start a load of its own.
    w.Wait(0.4f);
    EXPECT_TRUE(w.log.empty());
    w.Wait(0.2f);
    ASSERT_EQ(w.log.size(), 1u);
    outcomes.push_back(w.log[0]);
    // A filled ad is shown and closed so that it is used up and the next round starts from an
    // empty unit.
    if (w.mediation.IsRewardedAdReady("unit")) {
      w.mediation.ShowRewardedAd("unit", "p");
      ASSERT_NE(w.Overlay(), nullptr);
      // The skip button is still hidden this early, so the test switches it on itself instead of
      // waiting.
      w.Overlay()->buttonSkip->gameObject().SetActive(true);
      w.Overlay()->buttonSkip->onClick.Invoke();
      w.Wait(kDt);
    }
  }
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed 204", "loaded", "failed 204", "loaded", "failed 204", "loaded"}));
}

TEST(DesktopMediation, AVideoWatchedToItsEndReportsEveryEventInOrderAndItsReward) {
  MediationWorld w(Quick(1));
  w.mediation.LoadRewardedAd("unit");
  w.Wait(0.6f);
  ASSERT_TRUE(w.mediation.IsRewardedAdReady("unit"));
  w.log.clear();
  // With the time scale at 0 scaled time stands still, so the video can only finish if it counts
  // unscaled time.
  w.engine.time().timeScale = 0;  // a held game still gets its video
  w.mediation.ShowRewardedAd("unit", "ClaimEndMakeUp");
  HouseAdOverlay* ad = w.Overlay();
  ASSERT_NE(ad, nullptr);
  // Showing takes the loaded ad at once, so the unit is no longer ready while its video is
  // playing.
  EXPECT_FALSE(w.mediation.IsRewardedAdReady("unit"));
  EXPECT_FALSE(ad->buttonClose->gameObject().activeSelf());
  ad->buttonAction->onClick.Invoke();
  // 2.1 s is just over the 2 s video. At its end the close button replaces the skip button.
  w.Wait(2.1f);
  EXPECT_TRUE(ad->watched());
  EXPECT_TRUE(ad->buttonClose->gameObject().activeSelf());
  EXPECT_FALSE(ad->buttonSkip->gameObject().activeSelf());
  ad->buttonClose->onClick.Invoke();
  w.Wait(kDt);
  EXPECT_EQ(w.Overlay(), nullptr);
  EXPECT_EQ(w.log, (std::vector<std::string>{"displayed", "revenue 0.012500 publisher_defined ClaimEndMakeUp", "clicked",
                                             "reward", "hidden"}));
}

TEST(DesktopMediation, AVideoClosedEarlyGivesNoRewardAndAShowWithoutAnAdFails) {
  // The fill rate is 1, so the failed show comes from the missing load and not from a load without
  // fill.
  MediationWorld w(Quick(1));
  w.mediation.ShowRewardedAd("unit", "p");
  EXPECT_EQ(w.log.back(), "display failed -23");
  w.mediation.LoadRewardedAd("unit");
  w.Wait(0.6f);
  w.log.clear();
  w.mediation.ShowRewardedAd("unit", "p");
  HouseAdOverlay* ad = w.Overlay();
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(ad->buttonSkip->gameObject().activeSelf());  // not in the first second
  // Waiting just past kSkipAfter brings up the skip button while the 2 s video is still running,
  // so closing here must leave "reward" out of the log.
  w.Wait(HouseAdOverlay::kSkipAfter + 0.1f);
  ASSERT_TRUE(ad->buttonSkip->gameObject().activeSelf());
  ad->buttonSkip->onClick.Invoke();
  w.Wait(kDt);
  EXPECT_EQ(w.log, (std::vector<std::string>{"displayed", "revenue 0.012500 publisher_defined p", "hidden"}));
}

TEST(DesktopMediation, TheHouseAdSpeaksThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* title;
    const char* action;
    const char* countdown;  // with 2 s to go
    const char* earned;
  };
  const Case cases[] = {
      {"English", "Rouge Parlor\nGlow Kit", "Play now", "Reward in 2", "Reward earned!"},
      {"Japanese", "Rouge Parlor\nグローキット", "今すぐプレイ", "報酬まであと 2", "報酬ゲット！"},
      {"Russian", "Набор сияния\nRouge Parlor", "Играть", "Награда через 2", "Награда получена!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    MediationWorld w(Quick(1));
    Localization::Of(w.engine).SetCurrentLanguage(c.language);
    w.mediation.LoadRewardedAd("unit");
    w.Wait(0.6f);
    w.mediation.ShowRewardedAd("unit", "p");
    HouseAdOverlay* ad = w.Overlay();
    ASSERT_NE(ad, nullptr);
    // After 0.1 s there are 1.9 s to go and the text says 2, so the countdown rounds up to whole
    // seconds.
    w.Wait(0.1f);
    auto words = [ad](const char* path) { return ad->gameObject().FindChild(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(words("Card/Title"), c.title);
    EXPECT_EQ(words("Card/Action/Label"), c.action);
    EXPECT_EQ(ad->textCountdown->text, c.countdown);
    // 2.1 s have now passed in all, which is beyond the video's end, and the countdown gives way
    // to the reward text.
    w.Wait(2);
    EXPECT_EQ(ad->textCountdown->text, c.earned);
  }
}

// Both formats use the same id here. If loads were tracked by id alone, the second would count as
// a repeat of the first and be dropped.
TEST(DesktopMediation, ARewardedAndAnInterstitialUnitUnderOneIdLoadApart) {
  MediationWorld w(Quick(1));
  InterstitialAdEvents inter;
  inter.onLoaded = [&w](const std::string&, const AdInfo& info) { w.log.push_back("inter " + info.adFormat); };
  w.mediation.SetInterstitialEvents(std::move(inter));
  w.log.clear();
  w.mediation.LoadInterstitial("?id?");
  w.mediation.LoadRewardedAd("?id?");
  w.Wait(0.6f);
  // Both loads take the same time, so they report in the order in which they were asked for.
  EXPECT_EQ(w.log, (std::vector<std::string>{"inter INTER", "loaded"}));
  EXPECT_TRUE(w.mediation.IsRewardedAdReady("?id?"));
}

TEST(DesktopMediation, LoadsBeforeTheStartAreIgnored) {
  Engine engine;
  DesktopMediation mediation(engine, Quick(1));
  mediation.LoadRewardedAd("unit");
  mediation.Initialize([] {});
  // 120 frames are 2 s. A request that was merely put off until the start would have had time to
  // fill by then, so this shows it was dropped.
  for (int i = 0; i < 120; ++i) engine.Tick(kDt);
  EXPECT_FALSE(mediation.IsRewardedAdReady("unit"));
}

TEST(DesktopAdSettings, ReadsTheSettingsFileAndReplacesValuesOutOfRange) {
  Settings settings;
  settings.SetNumber(DesktopAdSettings::kFillRate, 0.25);
  // A negative time is out of range and falls back to the default, whereas the revenue of 0 below
  // is in range and must be kept.
  settings.SetNumber(DesktopAdSettings::kLoadSeconds, -4);
  settings.SetNumber(DesktopAdSettings::kRevenue, 0);
  const DesktopAdSettings read = DesktopAdSettings::From(settings);
  EXPECT_EQ(read.fillRate, 0.25);
  EXPECT_EQ(read.loadSeconds, DesktopAdSettings{}.loadSeconds);
  EXPECT_EQ(read.revenue, 0);
  // The video length was never set, so it has to come out as the default.
  EXPECT_EQ(read.videoSeconds, DesktopAdSettings{}.videoSeconds);
}

}  // namespace
}  // namespace rp
