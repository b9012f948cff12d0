// Story level six, the care routine, played to its end by the built-in player in this
// process on a drawing headless engine, with two seeds: every kind of the level is
// completed, the level's record is complete, and each treatment is photographed while it
// happens. Until the story levels before it ship, the game's character list stops short
// of level six: the run slots Ivy in at her place, as the list will hold her.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/register_game.h"
#include "autoplay/auto_player.h"
#include "autoplay/error_counter.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/render/screenshots.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "story/story_select_panel.h"
#include "support/temp_dir.h"
#include "ui/screens/screen_hooks.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 6;
constexpr long kFrameCap = 60L * 600;  // ten minutes of game time
// Every kind of the care routine: the ones the level's script names and the tools they
// hand over to.
const std::set<std::string> kCareKinds = {"FoamCleanser", "HandClean", "ClearFoam", "Shower", "Moiture",
                                          "HandMoiture", "SkinMask", "BrushMask", "EyeMask", "Foundation",
                                          "ApplyFoundation", "CleaningForcep", "Bandage", "BandageScratch"};
constexpr int kCareSteps = 4;

TEST(CareLevel, TheBuiltInPlayerTakesLevelSixThroughTheWholeRoutine) {
  for (unsigned seed : {1u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::TempDir dir("care_level");
    ErrorCounter errors;
    EngineConfig config;
    config.headless = true;
    config.createRenderer = true;
    config.dataDir = (dir.path() / "data").string();
    Engine engine(config);
    RegisterGame(engine);
    Screenshots::SetFolder(engine, (dir.path() / "shots").string());
    ASSERT_NE(Instantiate(engine, "Scenes/Main"), nullptr);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->ListCharacter.resize(kLevel);
    game->ListCharacter[kLevel - 1] = engine.resources().Load<Template>("Characters/Girl06");
    ASSERT_NE(game->ListCharacter[kLevel - 1], nullptr);
    ScreenHooks::Of(engine).launchLevel = [&engine] {
      StorySelectPanel::PlayLevel(engine, kLevel);
      return true;
    };
    AutoPlayer* player = AutoPlayer::Attach(engine, {1, seed});
    for (long i = 0; i < kFrameCap && !engine.quitRequested(); ++i) engine.Tick(1.0f / 60.0f);

    EXPECT_TRUE(player->finished());
    EXPECT_FALSE(player->stalled());
    EXPECT_EQ(player->levelsCompleted(), 1);
    EXPECT_EQ(errors.count(), 0) << "first error: " << errors.first();
    const AutoplayResult result = player->Result(errors.count());
    EXPECT_EQ(result.kinds, kCareKinds);
    const DataIdSaveMakeUp* record = SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(kLevel);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->progress, 100);
    EXPECT_EQ(record->cntDoneStep, kCareSteps);

    std::set<std::string> taken;
    for (const std::string& file : Screenshots::Taken(engine)) {
      const std::string name = fs::path(file).filename().string();
      taken.insert(name.substr(name.find('_') + 1));
    }
    for (const char* shot :
         {"story_6_line_1.png", "help_her_6.png", "during_HandClean.png", "during_ClearFoam.png", "after_Shower.png",
          "during_SkinMask.png", "peel_SkinMask.png", "during_EyeMask.png", "peel_EyeMask.png",
          "during_CleaningForcep.png", "peel_CleaningForcep.png", "peel_Bandage.png", "during_Moiture.png",
          "during_HandMoiture.png", "during_Foundation.png", "during_ApplyFoundation.png", "end_screen.png"})
      EXPECT_TRUE(taken.count(shot)) << shot;
  }
}

}  // namespace
}  // namespace rp
