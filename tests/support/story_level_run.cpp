/*
 * Sets up the whole game with a built-in player, runs it frame by frame and checks the outcome.
 * The constructor loads the main scene and installs the hook that launches the level, Play drives
 * the engine, and ExpectCompleted and Moments then read the player's result, the saved record and
 * the screenshots. Call Play before those two.
 */
#include "support/story_level_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/register_game.h"
#include "autoplay/auto_player.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "engine/render/screenshots.h"
#include "engine/template.h"
#include "story/story_select_panel.h"
#include "ui/screens/screen_hooks.h"

namespace rp::test {

namespace fs = std::filesystem;

namespace {

EngineConfig DrawingHeadless(const fs::path& dir) {
  EngineConfig config;
  config.headless = true;
  config.createRenderer = true;
  config.dataDir = (dir / "data").string();
  return config;
}

}  // namespace

// Members are built in declaration order, so the folder exists before the engine's config names
// it, and it is removed only after the engine is gone.
StoryLevelRun::StoryLevelRun(const std::string& name, int level, unsigned seed)
    : level_(level), dir_(name), engine_(DrawingHeadless(dir_.path())) {
  RegisterGame(engine_);
  Screenshots::SetFolder(engine_, (dir_.path() / "shots").string());
  // Returning here leaves player_ null, which is what started() reports.
  if (!Instantiate(engine_, "Scenes/Main")) return;
  ScreenHooks::Of(engine_).launchLevel = [this] {
    StorySelectPanel::PlayLevel(engine_, level_);
    return true;
  };
  player_ = AutoPlayer::Attach(engine_, {1, seed});
}

std::string StoryLevelRun::character() const {
  const GameManager* game = GameManager::Instance();
  // Levels count from 1 and the list from 0: level 3 reads entry 2, and a level outside the list
  // gives "".
  if (!game || level_ < 1 || game->NUMBER_CHARATER() < level_) return "";
  const auto& character = game->ListCharacter[size_t(level_ - 1)];
  return character ? character->name() : "";
}

void StoryLevelRun::Play(long frameCap) {
  // The cap ends a run that never quits; 3600 frames are one minute of game time.
  for (long i = 0; i < frameCap && !engine_.quitRequested(); ++i) engine_.Tick(1.0f / 60.0f);
}

void StoryLevelRun::ExpectCompleted(const std::set<std::string>& kinds, int steps) {
  // A failed ASSERT leaves the function, so the null player_ is not dereferenced below.
  ASSERT_TRUE(started());
  EXPECT_TRUE(player_->finished());
  EXPECT_FALSE(player_->stalled());
  EXPECT_EQ(player_->levelsCompleted(), 1);
  EXPECT_EQ(errors_.count(), 0) << "first error: " << errors_.first();
  EXPECT_EQ(player_->Result(errors_.count()).kinds, kinds);
  const DataIdSaveMakeUp* record = SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(level_);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->progress, 100);
  EXPECT_EQ(record->cntDoneStep, steps);
}

std::set<std::string> StoryLevelRun::Moments() {
  std::set<std::string> moments;
  for (const std::string& file : Screenshots::Taken(engine_)) {
    const std::string name = fs::path(file).filename().string();
    // Cuts through the first underscore, so 03_end_screen.png gives end_screen.png; without one,
    // npos + 1 wraps to 0 and the whole name stays.
    moments.insert(name.substr(name.find('_') + 1));
  }
  return moments;
}

}  // namespace rp::test
