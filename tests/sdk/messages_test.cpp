// The typed analytics messages: the common header and its JSON names, and what making and
// sending each kind stores and counts.
#include <gtest/gtest.h>

#include "sdk/analytics/data_wrapper.h"
#include "sdk/analytics/k_action_log.h"
#include "sdk/analytics/k_ad_log.h"
#include "sdk/analytics/k_funnel_log.h"
#include "sdk/analytics/k_level_log.h"
#include "sdk/analytics/k_property_log.h"
#include "sdk/analytics/k_resource_log.h"
#include "sdk/analytics/k_retention_log.h"
#include "sdk/analytics/k_session_log.h"
#include "sdk/analytics_fixture.h"
#include "support/log_capture.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;

// Makes each kind of analytics log against an in-memory fixture and checks its fields, its JSON
// and the counters it leaves in the player data and the data pool. Much of the effect happens when
// a log is made and not when it is sent: ids, ad counts, session totals and the chain of actions
// move on in the constructor. The order of the logs within a test therefore matters, and the
// expected numbers build on the lines before them.
struct Messages : ::testing::Test {
  test::AnalyticsFixture app{test::SdkOptions().InMemory()};
  KAnalytics& analytics() { return *app.analytics; }
  // The JSON of the last queued message.
  nlohmann::json LastQueued() {
    auto queued = app.sends().Queued();
    // An empty queue gives a JSON null, so a log that was never queued does not read past the end
    // here.
    if (queued.empty()) return nullptr;
    return nlohmann::json::parse(queued.back()->data);
  }
};

TEST_F(Messages, TheHeaderCarriesEveryFieldUnderItsMarkedName) {
  std::string error;
  // Saved before the log is made, so the header can pick it up: field x with value 2 becomes the
  // text "x:2", and the running test's name goes into abTestingVariable$.
  app.core().configRepo().Save(*ConfigResponse::FromJson(
      nlohmann::json::parse(R"({"runningAbTesting":"t","abTestingFields":["x"],"configs":{"x":2}})"), error));
  KResourceLog log(analytics(), FlowType::Source, "doneStep", "doneStep", "money", 40, 0);
  // The ordered type keeps fields in the order they were added; the plain json type would sort
  // them and the comparison of names below would fail.
  const nlohmann::ordered_json json = log.ToJson();
  std::vector<std::string> names;
  for (const auto& [name, value] : json.items()) names.push_back(name);
  // Takes the 29 header names, which must come first; attribution and the log's own fields follow,
  // for 60 in all.
  const std::vector<std::string> head(names.begin(), names.begin() + 29);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "uuid", "appVersion$", "abTestingValue$", "abTestingVariable$", "accountId$$", "installVersion$",
                      "installDay$", "retentionDay$", "deviceId", "gameId", "gameName", "platform", "level",
                      "sdkVersion", "clientCreateDate", "inAppCount", "adCount", "apiId", "advertisingId", "idFv",
                      "deviceOs", "deviceName", "deviceModel", "screenWidth", "screenHeight", "screenDpi", "deviceGpu",
                      "deviceCpu", "language"}));
  EXPECT_EQ(names.size(), 29u + 25u + 6u);  // header, attribution, own fields
  EXPECT_EQ(json["uuid"].get<std::string>().size(), 36u);
  EXPECT_EQ(json["abTestingValue$"], "x:2");
  EXPECT_EQ(json["abTestingVariable$"], "t");
  EXPECT_EQ(json["installDay$"], "2024-03-01");
  EXPECT_EQ(json["gameId"], "com.rougeparlor.game");
  EXPECT_EQ(json["gameName"], "rouge parlor");
  EXPECT_EQ(json["platform"], "android");
  EXPECT_EQ(json["sdkVersion"], "2.3.0");
  EXPECT_EQ(json["clientCreateDate"], test::FakeClock::kStart);
  EXPECT_TRUE(json["advertisingId"].is_null());  // the desktop's all-zero id is unknown
  EXPECT_TRUE(json["idFv"].is_null());
  EXPECT_TRUE(json["adjustID"].is_null());
  EXPECT_EQ(json["appsflyerIsFirstLaunch"], false);
  // FlowType::Source is written as its number, 0, and not as a name.
  EXPECT_EQ(json["flowType$"], 0);
  EXPECT_EQ(json["itemType$"], "doneStep");
  EXPECT_EQ(json["currency$"], "doneStep");
  EXPECT_EQ(json["itemId"], "money");
  EXPECT_EQ(json["amount"], 40);

  const auto wrapper = log.Wrap();
  EXPECT_EQ(wrapper->event, "k_sdk_resource_data");
  EXPECT_EQ(wrapper->clientSendTime, test::FakeClock::kStart);
  // Both sides are parsed into the sorting type, so this compares content and ignores the order of
  // the keys.
  EXPECT_EQ(nlohmann::json::parse(wrapper->data), nlohmann::json::parse(json.dump()));
}

TEST_F(Messages, ApiIdsCountPerKindFromZero) {
  // The log is a temporary that is never sent, yet it uses up an id: the next one of this kind
  // gets 1.
  EXPECT_EQ(KResourceLog(analytics(), FlowType::Sink, "i", "c", "id", 1, 0).apiId, 0);
  EXPECT_EQ(KResourceLog(analytics(), FlowType::Sink, "i", "c", "id", 1, 0).apiId, 1);
  EXPECT_EQ(KAdLog(analytics(), AdType::Banner, "home", 0).apiId, 0);
  // The pool keeps the last id given out, not the next one: after 0 and 1 it holds "1". The ad log
  // in between has its own counter and does not move it.
  EXPECT_EQ(app.core().dataPool().Text("KResourceLogapp_id"), "1");
}

TEST_F(Messages, LevelLogsTurnRepeatsIntoReplaysAndCountPlaysAndFails) {
  struct Case {
    LevelStatus sent;
    LevelStatus expected;
    int failCount, playCount;
  };
  // The rows are played in order on the same level and build on each other. The first pass stays a
  // pass; after it a pass or fail turns into its replay form, while a skip stays a skip. Each row
  // adds a play, and only the third adds a fail.
  const Case plays[] = {{LevelStatus::Pass, LevelStatus::Pass, 0, 1},
                        {LevelStatus::Pass, LevelStatus::ReplayPass, 0, 2},
                        {LevelStatus::Fail, LevelStatus::ReplayFail, 1, 3},
                        {LevelStatus::Skip, LevelStatus::Skip, 1, 4}};
  for (const Case& play : plays) {
    KLevelLog log(analytics(), 3, "easy", play.sent, 95500ms, 0);
    log.Send();
    const nlohmann::json json = LastQueued();
    EXPECT_EQ(json["status$"], int(play.expected));
    EXPECT_EQ(json["failCount"], play.failCount);
    EXPECT_EQ(json["playCount"], play.playCount);
    // 95,500 ms is cut to 95 whole seconds, not rounded up to 96.
    EXPECT_EQ(json["duration"], 95);
    EXPECT_EQ(json["currentLevel$"], 3);
    EXPECT_EQ(json["difficulty$"], "easy");
    EXPECT_EQ(json["level"], 3);
  }
  EXPECT_EQ(app.core().player().MaxPassedLevel(), 3);
  EXPECT_TRUE(app.core().dataPool().HasKey("HasPassedLevel_3_Difficulty_easy"));

  KLevelLog skip(analytics(), 4, "easy", LevelStatus::Skip, 1s, 0);
  skip.Send();
  // A skip is logged but does not count as passing, so no key is stored for level 4 and the
  // highest passed level stays 3.
  EXPECT_FALSE(app.core().dataPool().HasKey("HasPassedLevel_4_Difficulty_easy"));
  EXPECT_EQ(app.core().player().MaxPassedLevel(), 3);
}

TEST_F(Messages, AdLogsCountTheirAd) {
  KAdLog reward(analytics(), AdType::Reward, "endmakeup", 2, 0.5);
  EXPECT_EQ(reward.typeCount, 1);
  EXPECT_EQ(reward.adCount, 1);
  EXPECT_EQ(reward.adLtv, 0.5);
  EXPECT_EQ(app.core().player().Ad().AdLtv(), 0.5);
  KAdLog banner(analytics(), AdType::Banner, "home", 2);
  EXPECT_EQ(banner.typeCount, 1);
  // The banner has its own typeCount but leaves adCount at the reward ad's 1; the interstitial
  // below raises it to 2.
  EXPECT_EQ(banner.adCount, 1);
  KAdLog inter(analytics(), AdType::Interstitial, "doneStep", 2);
  EXPECT_EQ(inter.adCount, 2);
  // A different constructor, which takes revenue details; its negative revenue is stored as 0.
  KAdLog revenue(analytics(), AdType::Reward, "decor", "exact", "", -3.0, "net", "Max", 0);
  EXPECT_EQ(revenue.adRev, 0);
  EXPECT_EQ(revenue.ToJson()["adMediation"], "Max");
}

TEST_F(Messages, NegativeNumbersBecomeZero) {
  EXPECT_EQ(KResourceLog(analytics(), FlowType::Sink, "i", "c", "id", -5, 0).amount, 0);
  EXPECT_EQ(KPropertyLog(analytics(), "p", "v", -1, 0).priority, 0);
  EXPECT_EQ(KLevelLog(analytics(), -2, "easy", LevelStatus::Fail, 1s, 0).currentLevel, 0);
}

TEST_F(Messages, FunnelStepsOutOfOrderOrRepeatedLogErrorsButAreStillMade) {
  rp::test::LogCapture log;
  // The funnel starts at priority 1 with no step 0 before it, which is what the order error
  // reports.
  KFunnelLog outOfOrder(analytics(), "tutorial", "open", 1, 0);
  EXPECT_EQ(log.Count("Dwh Log invalid logic : Funnel tutorial not created in order in this device instance"), 1);
  KFunnelLog again(analytics(), "tutorial", "open", 1, 0);
  EXPECT_EQ(log.Count("This device already joined the funnel tutorial of the priority 1"), 1);
  EXPECT_EQ(again.funnelDay, "2024-03-01");
  EXPECT_EQ(again.ToJson()["priority$"], 1);
  KFunnelLog inOrder(analytics(), "shop", "open", 0, 0);
  KFunnelLog next(analytics(), "shop", "buy", 1, 0);
  // Error lines name their funnel, so no line with "shop" means that steps 0 and 1 in order raised
  // neither error.
  EXPECT_EQ(log.Count("shop"), 0);
}

TEST_F(Messages, SessionLogsKeepARunningTotalPerMode) {
  EXPECT_EQ(KSessionLog(analytics(), "story", 90s, 0).modeTotalTime, 90);
  // 90 s plus 30.5 s is stored as 120 whole seconds. The "bonus" mode below starts its own total
  // at 5.
  EXPECT_EQ(KSessionLog(analytics(), "story", 30500ms, 0).modeTotalTime, 120);
  EXPECT_EQ(KSessionLog(analytics(), "bonus", 5s, 0).modeTotalTime, 5);
}

TEST_F(Messages, ActionLogsChainAndStayOutOfTheQueueUnlessSwitchedOn) {
  app.sdk.clock.Advance(12s);
  KActionLog open(analytics(), "OpenSalon");
  // With no action before it, the first log starts from GameStart and its time counts from the
  // launch: 12 s.
  EXPECT_EQ(open.aFrom, "GameStart");
  EXPECT_EQ(open.aTo, "OpenSalon");
  EXPECT_EQ(open.aTime, 12);
  app.sdk.clock.Advance(3s);
  KActionLog close(analytics(), "CloseSalon");
  // The first log was never sent, so making it is enough to move the chain on; the 3 s count from
  // that moment.
  EXPECT_EQ(close.aFrom, "OpenSalon");
  EXPECT_EQ(close.aTime, 3);
  EXPECT_EQ(close.sessionUid, open.sessionUid);
  close.Send();
  EXPECT_TRUE(app.sends().Queued().empty());
}

}  // namespace
}  // namespace kovrin
