#include "core/flow/game_flow_hooks.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/prefs.h"
#include "support/log_capture.h"

namespace rp {
namespace {

TEST(SequencerGameFlowHooks, StandInFadeRunsItsCoveredWorkOnTheNextFrame) {
  Engine engine;
  int covered = 0;
  GameFlowHooks::Of(engine).screenFlow().RunFade([&] { ++covered; });
  // The work must not run inside RunFade itself; the second tick further down shows that it runs
  // only once.
  EXPECT_EQ(covered, 0);
  engine.Tick(0.016f);
  EXPECT_EQ(covered, 1);
  engine.Tick(0.016f);
  EXPECT_EQ(covered, 1);
}

TEST(SequencerGameFlowHooks, StandInAnalyticsWriteEachEventToTheDebugLog) {
  Engine engine;
  test::LogCapture log;
  GameFlowHooks& hooks = GameFlowHooks::Of(engine);
  hooks.analytics().LogEvent("level_2_track", {{"step", "1"}, {"action", "3"}});
  hooks.analytics().LogLevelAchieved(2, 40);
  hooks.publisherLog().SendAdLog(AdLogType::Interstitial, "doneStep", 2);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "info: analytics event \"level_2_track\" step=1 action=3",
                             "info: attribution event \"af_level_achieved\" af_level=2 af_score=40",
                             "info: publisher ad record: type Interstitial, place \"doneStep\", level 2",
                         }));
}

TEST(SequencerGameFlowHooks, InstalledPartsReplaceTheStandInsUntilCleared) {
  struct FixedStory : IStoryLevels {
    int GetLevelStory() const override { return 9; }
    void SetLevelStory(int) override {}
    int GetCurrentLevelStory() const override { return 10; }
    void UpdateCurrentLevelStory() override {}
    bool IsReplay() const override { return false; }
  };
  Engine engine;
  GameFlowHooks& hooks = GameFlowHooks::Of(engine);
  hooks.SetStory(std::make_shared<FixedStory>());
  EXPECT_EQ(GameFlowHooks::Of(engine).story().GetLevelStory(), 9);
  hooks.SetStory(nullptr);
  EXPECT_EQ(hooks.story().GetLevelStory(), 1);
}

}  // namespace
}  // namespace rp
