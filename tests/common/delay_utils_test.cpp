/*
 * Runs delayed callbacks through real engine ticks and checks when they fire relative to the
 * frame's phases, to game time and to each other. Asker issues a request from inside Update and
 * logs "late" in LateUpdate, so one shared Log shows whether a callback came before or after the
 * rest of the frame. Tests that compare the Log clear it after a warm-up tick where that tick's
 * own "late" would get in the way.
 */
#include "common/delay_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rp {
namespace {

using Log = std::vector<std::string>;

// Runs `onUpdate` in its Update and records where each frame phase is.
struct Asker : Component {
  Log* log = nullptr;
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
    // Cleared after the call so that the request is made in one frame only; later ticks log just
    // "late".
    onUpdate = nullptr;
  }
  void LateUpdate() override { log->push_back("late"); }
};

Asker* MakeAsker(Engine& engine, Log& log) {
  auto* a = engine.scene().CreateObject("Asker")->AddComponent<Asker>();
  a->log = &log;
  return a;
}

TEST(DelayUtils, OneFrameRunsAfterTheFrameItWasAskedIn) {
  Engine engine;
  Log log;
  Asker* asker = MakeAsker(engine, log);
  engine.Tick(0.016f);
  log.clear();
  asker->onUpdate = [&] {
    DelayUtils::DelayOneFrame([&] { log.push_back("delayed"); });
    log.push_back("asked");
  };
  engine.Tick(0.016f);
  EXPECT_EQ(log, (Log{"asked", "late", "delayed"}));
  log.clear();
  engine.Tick(0.016f);
  EXPECT_EQ(log, Log{"late"});
}

TEST(DelayUtils, ZeroSecondsNeverRunsInsideTheCallNorInTheSameFrame) {
  Engine engine;
  Log log;
  Asker* asker = MakeAsker(engine, log);
  // Creates the DelayUtils object before the first tick, so the result does not depend on it
  // appearing in the middle of an Update.
  DelayUtils::Instance();
  engine.Tick(0.016f);
  log.clear();
  asker->onUpdate = [&] {
    DelayUtils::DelaySeconds(0, [&] { log.push_back("delayed"); });
    log.push_back("asked");
  };
  engine.Tick(0.016f);
  EXPECT_EQ(log, (Log{"asked", "late"}));
  engine.Tick(0.016f);
  // A zero delay comes due in the next frame, ahead of that frame's LateUpdate.
  EXPECT_EQ(log, (Log{"asked", "late", "delayed", "late"}));
}

TEST(DelayUtils, CountsGameTimeAndHoldsWhileTheGameIsPaused) {
  Engine engine;
  int calls = 0;
  DelayUtils::DelaySeconds(0.5f, [&] { ++calls; });
  // Four ticks make 0.4 s, short of 0.5. The 50 paused ticks must add nothing, so a single further
  // 0.1 s tick completes the wait.
  for (int i = 0; i < 4; ++i) engine.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  engine.time().timeScale = 0;
  for (int i = 0; i < 50; ++i) engine.Tick(0.1f);
  EXPECT_EQ(calls, 0);
  engine.time().timeScale = 1;
  engine.Tick(0.1f);
  EXPECT_EQ(calls, 1);
  engine.Tick(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(DelayUtils::Instance()->pendingCount(), 0u);
}

TEST(DelayUtils, DueCallsRunInDueOrderFirstAskedFirstOnTies) {
  Engine engine;
  Log log;
  for (auto [seconds, name] : {std::pair{0.3f, "c"}, {0.1f, "a1"}, {0.2f, "b"}, {0.1f, "a2"}, {5.0f, "later"}})
    DelayUtils::DelaySeconds(seconds, [&log, n = std::string(name)] { log.push_back(n); });
  // One long tick passes four due times at once; "later", due at 5 s, stays pending.
  engine.Tick(1.0f);
  EXPECT_EQ(log, (Log{"a1", "a2", "b", "c"}));
}

TEST(DelayUtils, CallbacksMayAskForMoreDelaysWhichWaitForALaterFrame) {
  Engine engine;
  Log log;
  DelayUtils::DelaySeconds(0, [&] {
    log.push_back("first");
    DelayUtils::DelaySeconds(0, [&] { log.push_back("second"); });
    DelayUtils::DelayOneFrame([&] { log.push_back("end of frame"); });
  });
  engine.Tick(0.016f);
  EXPECT_EQ(log, (Log{"first", "end of frame"}));
  engine.Tick(0.016f);
  EXPECT_EQ(log, (Log{"first", "end of frame", "second"}));
}

TEST(DelayUtils, OutlivesTheObjectThatAsked) {
  Engine engine;
  Log log;
  Asker* asker = MakeAsker(engine, log);
  Ref<Asker> ref(asker);
  bool askerGone = false;
  DelayUtils::DelaySeconds(0.05f, [&] { askerGone = !ref; });
  DelayUtils::DelaySeconds(0.05f, std::function<void()>());  // an empty callback is ignored
  engine.scene().Destroy(&asker->gameObject());
  engine.Tick(0.016f);
  for (int i = 0; i < 5; ++i) engine.Tick(0.016f);
  EXPECT_TRUE(askerGone);
}

}  // namespace
}  // namespace rp
