// The whole SDK as the game runs it: quitting sends what is queued in one last batch when
// the service answers, and saves it when the service hangs, without waiting out the
// time-out.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "sdk/analytics/k_resource_log.h"
#include "sdk/runtime/kovrin_sdk.h"
#include "sdk/sdk_fixture.h"
#include "support/loopback_server.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;

// Runs a complete KovrinSdk over real HTTP to a loopback server, with a fake clock and scripted
// identity services, and looks at what Quit leaves on disk. Game fills the parts with pointers to
// its own members, then builds the SDK and starts its services. Those members are declared before
// sdk, so they are destroyed after it and the pointers stay valid for its whole life.
struct Game {
  explicit Game(const std::string& events, const test::TempFolder& folder) {
    KovrinCoreParts parts;
    parts.clock = &clock;
    parts.persistentDataPath = folder.str();
    parts.settings.eventServiceUrl = events;
    parts.transport = &transport;
    parts.device = test::PhoneFacts();
    parts.advertisingId = &advertisingId;
    parts.attribution = &attribution;
    sdk = std::make_unique<KovrinSdk>(parts, engine);
    sdk->StartServices();
  }
  void Send(int amount) { KResourceLog(sdk->analytics(), FlowType::Source, "t", "c", "money", amount, 0).Send(); }

  test::FakeClock clock;
  CurlHttpTransport transport;
  test::ScriptedAdvertisingId advertisingId;
  test::ScriptedAttribution attribution;
  rp::Engine engine;
  std::unique_ptr<KovrinSdk> sdk;
};

// Reads the stored queue through a second pool on the same folder, so it sees what was saved
// there. The fallback is not JSON: a missing key makes the parse in the tests throw.
std::string SavedQueue(const test::TempFolder& folder) {
  KDataPool pool(folder.str());
  return pool.Text("Request_Queue").value_or("absent");
}

TEST(KovrinSdk, QuittingSendsTheQueueInALastBatch) {
  rp::test::LoopbackServer events;
  test::TempFolder folder("quit");
  Game game(events.url(), folder);
  game.Send(1);
  game.sdk->Quit();
  ASSERT_EQ(events.requestsTo("/batch/event-log-v2").size(), 1u);
  const auto saved = nlohmann::json::parse(SavedQueue(folder));
  EXPECT_TRUE(saved.empty());
}

TEST(KovrinSdk, QuittingWhileTheServiceHangsKeepsTheQueueAndEndsInTime) {
  rp::test::LoopbackServer events;
  events.AnswerAll({200, "", /*hang=*/true});
  test::TempFolder folder("quit_hang");
  Game game(events.url(), folder);
  game.Send(1);
  const auto start = std::chrono::steady_clock::now();
  game.sdk->Quit();
  // The 3 s margin covers the work around the grace period. The server is released only after this
  // check, so a late answer cannot shorten the measured time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, KovrinSdk::kQuitGrace + 3s);
  events.Release();
  const auto saved = nlohmann::json::parse(SavedQueue(folder));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["event"], "k_sdk_resource_data");
}

}  // namespace
}  // namespace kovrin
