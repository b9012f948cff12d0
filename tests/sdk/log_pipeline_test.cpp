// The analytics pipeline against a real event service on loopback: batches and their exact
// body, replies of every kind, the bounded queue, game stop and continue, and sends at stop.
#include <gtest/gtest.h>

#include "sdk/analytics/k_action_log.h"
#include "sdk/analytics/k_resource_log.h"
#include "sdk/analytics_fixture.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;
// Makes logs through AnalyticsFixture, moves the fake clock and the frames on, and compares what
// reached the loopback server with what is still queued or saved. Resource logs travel in batches
// to the first path; the session and action logs made at game stop go singly to the second. The
// amount of a resource log serves as its identity, so a list of amounts shows loss, repeats and
// order at once. Tests with a hanging reply must wait until the request has arrived before they go
// on, or the message under test could still join the wrong batch.
constexpr const char* kBatchPath = "/batch/event-log-v2";
constexpr const char* kSinglePath = "/event-log-v2";

struct Pipeline : ::testing::Test {
  void SendResource(int amount) { KResourceLog(*app.analytics, FlowType::Source, "t", "c", "money", amount, 0).Send(); }
  // The amounts of the messages of one batch body, in order.
  static std::vector<int> Amounts(const std::string& body) {
    std::vector<int> out;
    for (const auto& text : nlohmann::json::parse(body)) {
      // Three layers are unpacked here: the body is an array of texts, each text is a wrapper
      // object, and the wrapper's data is again a text that holds the message.
      const auto message = nlohmann::json::parse(nlohmann::json::parse(text.get<std::string>())["data"].get<std::string>());
      out.push_back(message["amount"].get<int>());
    }
    return out;
  }
  std::vector<int> QueuedAmounts() {
    std::vector<int> out;
    // One parse less than in Amounts, because the queue holds the wrappers as objects and only
    // their data as text.
    for (const auto& wrapper : app.sends().Queued()) out.push_back(nlohmann::json::parse(wrapper->data)["amount"]);
    return out;
  }

  rp::test::LoopbackServer events;
  // Declared after events because its options need the server's address; it is also destroyed
  // first, while the server is still there.
  test::AnalyticsFixture app{test::SdkOptions().Events(events.url())};
};

TEST_F(Pipeline, ABatchCarriesEachWrapperAsAJsonText) {
  SendResource(1);
  SendResource(2);
  ASSERT_TRUE(app.Flush());
  const auto batches = events.requestsTo(kBatchPath);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].contentType, "application/json; charset=utf-8");
  const nlohmann::json body = nlohmann::json::parse(batches[0].body);
  ASSERT_TRUE(body.is_array());
  ASSERT_EQ(body.size(), 2u);
  ASSERT_TRUE(body[0].is_string());
  const nlohmann::json wrapper = nlohmann::json::parse(body[0].get<std::string>());
  std::vector<std::string> names;
  for (const auto& [name, value] : wrapper.items()) names.push_back(name);
  // Sorting compares bytes, so the upper-case URL comes ahead of the lower-case names in the
  // expected list.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"URL", "clientSendTime", "data", "event", "packageName", "platform"}));
  EXPECT_EQ(wrapper["event"], "k_sdk_resource_data");
  EXPECT_EQ(wrapper["packageName"], "com.rougeparlor.game");
  EXPECT_EQ(wrapper["platform"], "android");
  EXPECT_EQ(wrapper["URL"], events.url() + kSinglePath);
  EXPECT_EQ(wrapper["clientSendTime"], test::FakeClock::kStart);
  EXPECT_EQ(Amounts(batches[0].body), (std::vector<int>{1, 2}));
  EXPECT_TRUE(app.sends().Queued().empty());
}

TEST_F(Pipeline, AnEmptyQueueMakesNoRequest) {
  app.sends();
  ASSERT_TRUE(app.Flush());
  ASSERT_TRUE(app.Flush());
  EXPECT_EQ(events.count(), 0u);
}

TEST_F(Pipeline, RepliesDecideWhetherABatchIsKeptSentOrDropped) {
  struct Case {
    const char* name;
    rp::test::LoopbackServer::Reply reply;
    bool kept;
    const char* errorLine;
  };
  // Replies 500, 429 and 408 keep the batch for another try. A 400 drops it, and so does a success
  // status, even when its text cannot be read or lists failures.
  const Case cases[] = {
      {"server error", {500, "x"}, true, nullptr},
      {"too many requests", {429, ""}, true, nullptr},
      {"request time-out", {408, ""}, true, nullptr},
      {"empty success", {200, ""}, false, nullptr},
      {"no content", {204, ""}, false, nullptr},
      {"garbage success", {200, "<html>\x01oops"}, false, nullptr},
      {"refused request", {400, "bad body"}, false, "was refused by the event service (400 BadRequestbad body)"},
      {"failures listed", {200, R"({"successCount":0,"failCount":2,"errors":[{"exception":"e1","data":"d1"},
                                   {"exception":"e2","data":"d2"}]})"}, false, "d2 has been sent failed with the response of: e2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.AnswerAll(c.reply);
    SendResource(7);
    // Created afresh for each case, so the counts below do not include lines from earlier replies.
    rp::test::LogCapture log;
    const size_t before = events.count();
    ASSERT_TRUE(app.Flush());
    // Exactly one request per flush: a kept batch is not tried again within the same flush.
    EXPECT_EQ(events.count(), before + 1);
    EXPECT_EQ(app.sends().Queued().size(), c.kept ? 1u : 0u);
    if (c.errorLine) {
      EXPECT_EQ(log.Count(c.errorLine), 1);
    } else {
      EXPECT_EQ(log.Count("error"), 0);
    }
    // A kept batch goes again at the next flush, and leaves when it is taken.
    events.AnswerAll({200, ""});
    ASSERT_TRUE(app.Flush());
    // This also gives the next case an empty queue, which its expected size of 0 or 1 depends on.
    EXPECT_TRUE(app.sends().Queued().empty());
  }
}

TEST_F(Pipeline, FailureRepliesLogOneLinePerRefusedMessage) {
  events.AnswerAll({200, R"({"successCount":1,"failCount":2,"errors":[{"exception":"e1","data":"d1"},{"exception":"e2","data":"d2"}]})"});
  SendResource(1);
  rp::test::LogCapture log;
  ASSERT_TRUE(app.Flush());
  EXPECT_EQ(log.Count("d1 has been sent failed with the response of: e1"), 1);
  // The shorter text matches both lines, so 2 means one line for d1 and one for d2. The lines
  // follow the errors array and not the batch, which held a single message.
  EXPECT_EQ(log.Count("has been sent failed"), 2);
}

TEST_F(Pipeline, AMessageQueuedWhileABatchIsInFlightGoesInTheNextBatchOnly) {
  SendResource(1);
  events.AnswerAll({200, "", /*hang=*/true});
  // Moving the clock on by one flush period makes the next frames start the batch. Flush is not
  // used here because the reply hangs.
  app.sdk.clock.Advance(LogSendService::kFlushPeriod);
  // The first batch must have reached the server before 2 and 3 are queued, otherwise they could
  // be part of it.
  ASSERT_TRUE(app.sdk.FramesUntil([&] { return events.count() == 1; }));
  SendResource(2);
  SendResource(3);
  events.Release();
  // Message 1 leaves the queue only when its reply has been handled, some frames after the
  // release; 2 and 3 must stay behind untouched.
  ASSERT_TRUE(app.sdk.FramesUntil([&] { return QueuedAmounts() == std::vector<int>{2, 3}; }));
  events.Hold();
  events.AnswerAll({200, ""});
  ASSERT_TRUE(app.Flush());
  const auto batches = events.requestsTo(kBatchPath);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(Amounts(batches[0].body), (std::vector<int>{1}));
  EXPECT_EQ(Amounts(batches[1].body), (std::vector<int>{2, 3}));
}

TEST_F(Pipeline, WhileTheServiceRefusesTheNewest101AreSavedAtStopAndRestoredInOrder) {
  rp::test::RefusingPort refusing;
  test::AnalyticsFixture offline(test::SdkOptions().Events(refusing.url()));
  for (int i = 0; i < 150; ++i) KResourceLog(*offline.analytics, FlowType::Source, "t", "c", "money", i, 0).Send();
  // The refused connection counts as a failed send, so the flush ends without taking messages off
  // the queue for good.
  ASSERT_TRUE(offline.Flush());
  offline.Stop();
  // A stop moves the queue into the data pool and leaves nothing in memory.
  EXPECT_TRUE(offline.sends().Queued().empty());
  const nlohmann::json saved = nlohmann::json::parse(*offline.core().dataPool().Text("Request_Queue"));
  ASSERT_EQ(saved.size(), 101u);
  // Amounts run from 0 to 149, and the newest 101 of them start at 149 - 101 + 1 = 49. The 49
  // oldest, 0 to 48, are gone.
  EXPECT_EQ(nlohmann::json::parse(saved.front()["data"].get<std::string>())["amount"], 49);
  EXPECT_EQ(nlohmann::json::parse(saved.back()["data"].get<std::string>())["amount"], 149);
  offline.Continue();
  const auto restored = offline.sends().Queued();
  ASSERT_EQ(restored.size(), 101u);
  for (size_t i = 0; i < restored.size(); ++i)
    EXPECT_EQ(nlohmann::json::parse(restored[i]->data)["amount"], int(49 + i));
  EXPECT_EQ(offline.core().dataPool().Text("Request_Queue"), "null");  // the key stays, restoring again adds nothing
  offline.Stop();
  offline.Continue();
  // A second round trip must give 101 again; restoring on top of a queue or a saved list that was
  // not cleared would give more.
  EXPECT_EQ(offline.sends().Queued().size(), 101u);
}

TEST_F(Pipeline, AStopDuringAFlushNeitherLosesNorResendsItsBatch) {
  struct Case {
    const char* name;
    int status;
    std::vector<int> restored;
  };
  // Message 1 is in flight at the stop and message 2 is not. With a 200 only 2 may come back; with
  // a 500 both must, and 1 stays ahead of 2.
  for (const Case& c : {Case{"the batch arrives", 200, {2}}, Case{"the batch fails", 500, {1, 2}}}) {
    SCOPED_TRACE(c.name);
    test::AnalyticsFixture game(test::SdkOptions().Events(events.url()));
    KResourceLog(*game.analytics, FlowType::Source, "t", "c", "money", 1, 0).Send();
    // Both cases share one server and the first ends with a release, so holding is set up again
    // before each hanging reply.
    events.Hold();
    events.AnswerAll({c.status, "", /*hang=*/true});
    // The server still counts the requests of the earlier case, so the wait below is relative to
    // this number.
    const size_t before = events.count();
    game.sdk.clock.Advance(LogSendService::kFlushPeriod);
    ASSERT_TRUE(game.sdk.FramesUntil([&] { return events.count() == before + 1; }));
    KResourceLog(*game.analytics, FlowType::Source, "t", "c", "money", 2, 0).Send();
    game.Stop();  // saves both while the first is in flight
    events.Release();
    // The outcome of the batch must be known before the game continues, since it decides whether
    // message 1 is among the restored ones.
    ASSERT_TRUE(game.sdk.FramesUntil([&] { return game.core().scheduler().Running() == 0; }));
    game.Continue();
    std::vector<int> amounts;
    for (const auto& wrapper : game.sends().Queued()) amounts.push_back(nlohmann::json::parse(wrapper->data)["amount"]);
    EXPECT_EQ(amounts, c.restored);
  }
}

TEST_F(Pipeline, QueuedLogsOutliveTheProcessWhenNoServiceIsSet) {
  // Lives outside the block below, so the files remain when the first fixture is destroyed and the
  // second one opens them as a new process would.
  test::TempFolder folder("offline");
  {
    test::AnalyticsFixture offline(test::SdkOptions(), &folder);
    for (int i = 0; i < 3; ++i) KResourceLog(*offline.analytics, FlowType::Source, "t", "c", "money", i, 0).Send();
    // With no event service set the flush still succeeds and the three messages stay queued.
    ASSERT_TRUE(offline.Flush());
    // Quitting counts as a stop, and the stop is what saves the queue to the folder.
    offline.core().host().OnApplicationQuit();
  }
  test::AnalyticsFixture online(test::SdkOptions().Events(events.url()), &folder);
  ASSERT_EQ(online.sends().Queued().size(), 3u);
  ASSERT_TRUE(online.Flush());
  ASSERT_EQ(events.requestsTo(kBatchPath).size(), 1u);
  EXPECT_EQ(Amounts(events.requestsTo(kBatchPath)[0].body), (std::vector<int>{0, 1, 2}));
}

TEST_F(Pipeline, AtStopTheSessionAndActionLogsGoAtOnceUnlessSingleSendsAreSwitchedOff) {
  events.AnswerAll({200, "Request processed successfully."});
  KActionLog(*app.analytics, "OpenAlbum").Send();  // the first action log: stop sends start
  // These 42 s become the sessionTime checked below.
  app.sdk.clock.Advance(42s);
  app.Stop();
  ASSERT_TRUE(events.WaitFor(2));
  std::vector<std::string> sent;
  for (const auto& r : events.requestsTo(kSinglePath)) sent.push_back(nlohmann::json::parse(r.body)["event"]);
  // The two requests are separate, so the check does not depend on which one arrives first.
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::string>{"k_sdk_action_data", "k_sdk_session_data"}));
  for (const auto& r : events.requestsTo(kSinglePath)) {
    const auto message = nlohmann::json::parse(nlohmann::json::parse(r.body)["data"].get<std::string>());
    // Of the two messages sent here, the session log is the one with a game mode; the other is the
    // action log made by the stop.
    if (message.contains("gameMode$")) {
      EXPECT_EQ(message["gameMode$"], "USER_TOTAL_TIME");
      EXPECT_EQ(message["sessionTime"], 42);
    } else {
      EXPECT_EQ(message["aTo$"], "GameStop");
    }
  }
  EXPECT_TRUE(app.sends().Queued().empty());  // the continue's action log is not queued either (switch off)
  app.Continue();
  EXPECT_TRUE(app.sends().Queued().empty());
}

TEST_F(Pipeline, AnUnexpectedSingleReplyIsAnErrorLine) {
  events.AnswerAll({200, "maybe"});
  rp::test::LogCapture log;
  app.Stop();
  ASSERT_TRUE(events.WaitFor(1));
  // WaitFor shows only that the request arrived. The error line is written once the reply is
  // handled, so this waits until no single send is pending.
  ASSERT_TRUE(app.sdk.FramesUntil([&] { return app.analytics->stopSender().Pending() == 0; }));
  EXPECT_EQ(log.Count("k_sdk_session_data has been sent failed with the response of: maybe"), 1);
}

TEST_F(Pipeline, SwitchingOffSingleSendsLeavesBatchesAlone) {
  rp::test::LoopbackServer gateway;
  gateway.AnswerAll({200, R"({"configs":{"kCoreAnalyticShouldNotSendLogToServer":true}})"});
  test::AnalyticsFixture game(test::SdkOptions().Events(events.url()).Gateway(gateway.url()));
  ASSERT_TRUE(game.CompleteStartUp());
  // The switch comes with the gateway's configuration, which arrives some frames after start-up;
  // stopping earlier would test the default instead.
  ASSERT_TRUE(game.sdk.FramesUntil([&] { return game.analytics->configs().ShouldNotSendLogToServer(); }));
  KResourceLog(*game.analytics, FlowType::Source, "t", "c", "money", 5, 0).Send();
  ASSERT_TRUE(game.Flush());
  game.Stop();
  game.analytics->Shutdown(5s);
  // Counted after the shutdown, because a check straight after Stop could be too early to notice a
  // single send. The one batch shows that the switch does not touch the queue.
  EXPECT_EQ(events.requestsTo(kBatchPath).size(), 1u);
  EXPECT_EQ(events.requestsTo(kSinglePath).size(), 0u);
}

TEST(Retention, OneLogOnTheFirstLaunchAndOnTheFirstLaunchOfEachLaterDay) {
  test::TempFolder folder("retention");
  // No event service is set, so retention logs pile up in the queue and are carried over each
  // relaunch.
  test::AnalyticsFixture game(test::SdkOptions(), &folder);
  auto retentionDays = [&] {
    std::vector<int> days;
    for (const auto& wrapper : game.sends().Queued()) {
      // The queue may hold other kinds of log, so only retention logs are read for their day.
      if (wrapper->event == "k_sdk_retention_data") days.push_back(nlohmann::json::parse(wrapper->data)["day"]);
    }
    return days;
  };
  // Launches again later and plays on until `expected` retention logs are queued (or a
  // while, when that never happens).
  auto launch = [&](std::chrono::hours later, size_t expected) {
    game.sdk.clock.Advance(later);
    game.Relaunch();
    EXPECT_TRUE(game.CompleteStartUp());
    // The result is ignored on purpose: when no new log is due the wait runs out after 300 ms, and
    // the caller compares the days instead.
    game.sdk.FramesUntil([&] { return retentionDays().size() >= expected; }, 300ms);
    return retentionDays();
  };
  EXPECT_TRUE(retentionDays().empty());  // waits for start-up
  ASSERT_TRUE(game.CompleteStartUp());
  ASSERT_TRUE(game.sdk.FramesUntil([&] { return !retentionDays().empty(); }));
  EXPECT_EQ(retentionDays(), std::vector<int>{0});
  EXPECT_EQ(launch(std::chrono::hours(2), 2), std::vector<int>{0});            // same day: nothing new
  // The clock is now 2 + 72 = 74 hours past the first launch, which falls three calendar days
  // later, so day 3 is added and days 1 and 2 are not made up.
  EXPECT_EQ(launch(std::chrono::hours(24 * 3), 2), (std::vector<int>{0, 3}));  // three days on
}

}  // namespace
}  // namespace kovrin
