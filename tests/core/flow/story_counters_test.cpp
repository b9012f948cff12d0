#include "core/flow/story_counters.h"

#include <gtest/gtest.h>

#include "core/save/save_progress_make_up.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

// Three level records; level `completed` (when given) was finished once before.
void SeedRecords(int completed = 0) {
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  save->dataProgress = DataSaveProgress::NewRecords(3);
  if (completed > 0) save->GetDataSaveMakeUpByLevel(completed)->replay = true;
}

// The sequencer's end of a makeover: the record is marked complete, then the story advances.
void FinishMakeover(StoryCounters& counters, int level) {
  SaveProgressMakeUp::Instance()->UpdateCountStep(level, 3, 1.0f);
  counters.UpdateCurrentLevelStory();
}


TEST(StoryCounters, TheNewestLevelMovesTheNextLevelOnAndAnEarlierOneDoesNot) {
  Engine engine;
  SeedRecords(2);
  StoryCounters counters(engine.prefs());
  counters.SetCurrentLevelStory(3);

  counters.SetLevelStory(3);
  FinishMakeover(counters, 3);
  EXPECT_EQ(counters.GetCurrentLevelStory(), 4);
  EXPECT_FALSE(counters.IsReplay());

  counters.SetLevelStory(2);
  FinishMakeover(counters, 2);
  EXPECT_EQ(counters.GetCurrentLevelStory(), 4);
  EXPECT_TRUE(counters.IsReplay());
}

TEST(StoryCounters, AReplayIsToldByTheRecordNotByTheCounters) {
  // Counters that lag behind the records (the next level was not yet written when the game
  // stopped): level 1 was completed before, so playing it again is a replay even though
  // the counters say it is the newest level.
  Engine engine;
  SeedRecords(1);
  StoryCounters counters(engine.prefs());
  counters.SetLevelStory(1);
  FinishMakeover(counters, 1);
  EXPECT_TRUE(counters.IsReplay());
  EXPECT_EQ(counters.GetCurrentLevelStory(), 2);

  // And a level finished for the first time is not a replay, whatever the counters say.
  counters.SetCurrentLevelStory(3);
  counters.SetLevelStory(2);
  FinishMakeover(counters, 2);
  EXPECT_FALSE(counters.IsReplay());
  EXPECT_EQ(counters.GetCurrentLevelStory(), 3);
}

TEST(StoryCounters, AdvancingFlushesTheStoreAndSettingDoesNot) {
  test::TempDir dir("story_counters");
  {
    EngineConfig config;
    config.dataDir = dir.path().string();
    Engine engine(config);
    SeedRecords();
    StoryCounters counters(engine.prefs());
    counters.SetLevelStory(1);
    EXPECT_FALSE(Prefs(dir.path().string()).HasKey("LEVELSTORY"));
    FinishMakeover(counters, 1);
  }
  // The game stopped without saving: what the advance flushed is on disk.
  Prefs stored(dir.path().string());
  EXPECT_EQ(stored.GetInt("CURRENT_LEVEL_STORY"), 2);
  EXPECT_EQ(stored.GetInt("LEVELSTORY"), 1);
}

}  // namespace
}  // namespace rp
