// Story level five, Leo's new look, played to its end by the built-in player in this
// process on a drawing headless engine, by pointer alone, with two seeds: the glasses
// swiped off, the nose hairs, beard and long hair cut, the band taped on, then the
// hairstyle, head accessory, earrings, necklace and shirt tried on from their lists. Every
// kind of the level is completed, its record is complete and the key moments are
// photographed. Until the story levels before it are in the game's character list, the run
// slots Leo in at his place, as the list will hold him.
#include <gtest/gtest.h>

#include <filesystem>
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

constexpr int kLevel = 5;
constexpr long kFrameCap = 60L * 600;  // ten minutes of game time
const std::set<std::string> kLevelFiveKinds = {"Glasses", "Scissors", "ScissorHairBeard", "Tape",     "BrushAcnePeek",
                                               "Hair",    "HeadAccessory", "Earring",     "Necklace", "Shirt"};
constexpr int kSteps = 3;

TEST(HairLevel, TheBuiltInPlayerGivesLeoHisNewLookToTheEnd) {
  for (unsigned seed : {1u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::TempDir dir("hair_level");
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
    if (game->ListCharacter.size() < size_t(kLevel)) game->ListCharacter.resize(kLevel);
    game->ListCharacter[kLevel - 1] = engine.resources().Load<Template>("Characters/Leo05");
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
    EXPECT_EQ(player->Result(errors.count()).kinds, kLevelFiveKinds);
    const DataIdSaveMakeUp* record = SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(kLevel);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->progress, 100);
    EXPECT_EQ(record->cntDoneStep, kSteps);

    std::set<std::string> taken;
    for (const std::string& file : Screenshots::Taken(engine)) {
      const std::string name = fs::path(file).filename().string();
      taken.insert(name.substr(name.find('_') + 1));
    }
    for (const char* shot : {"story_5_line_1.png", "help_her_5.png", "after_step_1.png", "during_ScissorHairBeard.png",
                             "after_step_2.png", "wearing_Hair.png", "wearing_HeadAccessory.png", "wearing_Earring.png",
                             "wearing_Necklace.png", "wearing_Shirt.png", "photo_screen.png", "end_screen.png"})
      EXPECT_TRUE(taken.count(shot)) << shot;
  }
}

}  // namespace
}  // namespace rp
