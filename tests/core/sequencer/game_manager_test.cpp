/*
 * Tests the scene's GameManager, which holds the story and bonus character templates, puts one
 * character on screen at a time and keeps the play counters in the preference store. Levels count
 * from 1 while the lists count from 0. Most tests fill the lists by hand; one loads them from
 * template files through the component registry. The frame rate component, registered alongside,
 * is checked too.
 */
#include "core/sequencer/game_manager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/sequencer/register_sequencer_components.h"
#include "core/sequencer/target_frame_rate.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/template.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// The rotation of 30 is there so that the loading test can show it is not carried over to the
// character.
std::shared_ptr<Template> CharacterTemplate(const std::string& name, Vec3 pos) {
  return Template::FromJson({{"name", name}, {"position", {pos.x, pos.y, pos.z}}, {"rotation", 30}}, name);
}

GameManager* PlaceGameManager(Engine& engine) {
  return engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
}

TEST(SequencerGameManager, BonusTurnFollowsEverySecondMakeoverWhileDollsRemain) {
  Engine engine;
  GameManager* game = PlaceGameManager(engine);
  // Only the number of dolls matters for the turn, so the three slots stay empty.
  game->ListCharacterBonus.resize(3);
  struct Case {
    int done, levelBonus;
    bool turn;
  };
  // A turn needs a nonzero even `done` and a bonus index below 3. So {4, 2} is true for the last
  // doll, {6, 3} is false because the dolls have run out, and {0, 0} is false although 0 is even.
  const std::vector<Case> cases = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, false}, {4, 0, true},
                                   {4, 2, true},  {6, 3, false}, {8, 5, false}};
  for (const Case& c : cases) {
    game->SetCNT_PLAY_DONE(c.done);
    game->SetLEVEL_BONUS(c.levelBonus);
    EXPECT_EQ(game->CheckIsTurnBonusLevel(), c.turn) << "done " << c.done << " bonus " << c.levelBonus;
  }
}

TEST(SequencerGameManager, BonusDollIsTheOneAtTheBonusIndexUntilTheyRunOut) {
  Engine engine;
  GameManager* game = PlaceGameManager(engine);
  game->ListCharacterBonus = {CharacterTemplate("DollA", {}), CharacterTemplate("DollB", {})};
  EXPECT_EQ(game->GetCharcterBonus(), game->ListCharacterBonus[0]);
  game->SetLEVEL_BONUS(1);
  EXPECT_EQ(game->GetCharcterBonus(), game->ListCharacterBonus[1]);
  game->SetLEVEL_BONUS(2);
  EXPECT_EQ(game->GetCharcterBonus(), nullptr);
  // A negative index gives null, just like one past the end.
  game->SetLEVEL_BONUS(-1);
  EXPECT_EQ(game->GetCharcterBonus(), nullptr);
}

TEST(SequencerGameManager, LoadsTheLevelsCharacterAtItsOwnPositionWithoutRotationAndReplacesTheLast) {
  Engine engine;
  GameManager* game = PlaceGameManager(engine);
  game->ListCharacter = {CharacterTemplate("Girl1", {1, -2, 0}), CharacterTemplate("Girl2", {0, -3.5f, 0})};
  EXPECT_EQ(game->NUMBER_CHARATER(), 2);
  game->LoadCharaterByLevel(1);
  // A Ref, not a plain pointer, because it turns false once its object is destroyed, which is
  // checked after the tick.
  Ref<GameObject> first = game->GetCurCharacter();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "Girl1");
  game->LoadCharaterByLevel(2);
  GameObject* second = game->GetCurCharacter();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name(), "Girl2");
  const Vec3 p = second->transform().position();
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, -3.5f);
  EXPECT_NEAR(second->transform().eulerAngles().z, 0, 1e-4);
  engine.Tick(0.016f);
  EXPECT_FALSE(first);  // the previous character is gone by the end of the frame
  game->DestroyCharacter();
  EXPECT_EQ(game->GetCurCharacter(), nullptr);
}

TEST(SequencerGameManager, ALevelWithoutACharacterIsReportedAndLeavesNoneOnScreen) {
  Engine engine;
  GameManager* game = PlaceGameManager(engine);
  game->ListCharacter = {CharacterTemplate("Girl1", {}), nullptr};
  test::LogCapture log;
  game->LoadCharaterByLevel(1);
  // Besides logging, the failed load removes the character of level 1, so no stale one stays on
  // screen.
  game->LoadCharaterByLevel(3);
  EXPECT_EQ(game->GetCurCharacter(), nullptr);
  EXPECT_EQ(log.Count("no character for level 3; the game has 2 story levels"), 1);
  game->LoadCharaterByLevel(2);
  // Level 2 is inside the list but its slot is null, so the message names the slot by its index,
  // 1, rather than calling the level unknown.
  EXPECT_EQ(log.Count("ListCharacter/1: the character of level 2 did not load"), 1);
  EXPECT_EQ(game->GetCurCharacter(), nullptr);
}

TEST(SequencerGameManager, CountersAreStoredUnderTheirKeysAndReachTheDiskAtOnce) {
  std::string t = (fs::temp_directory_path() / "rp_game_manager_XXXXXX").string();
  ASSERT_NE(mkdtemp(t.data()), nullptr);
  EngineConfig cfg;
  cfg.dataDir = t;
  {
    Engine engine(cfg);
    GameManager* game = PlaceGameManager(engine);
    EXPECT_TRUE(game->FIRST_PLAY());
    EXPECT_EQ(game->NUMBER_CHECK_POINT(), 1);
    EXPECT_EQ(game->CNT_PLAY_DONE(), 0);
    EXPECT_EQ(game->LEVEL_BONUS(), 0);
    game->SetFIRST_PLAY(false);
    game->SetNUMBER_CHECK_POINT(9);
    game->SetCNT_PLAY_DONE(4);
    game->SetLEVEL_BONUS(2);
    EXPECT_FALSE(game->FIRST_PLAY());
    // Opened while the engine is still running, so the values can be here only if the setters
    // flushed them.
    Prefs onDisk(t);
    // Stored inverted: 1 means the first play is over, and a missing key means it is still to
    // come. That is why setting it back to true removes the key.
    EXPECT_EQ(onDisk.GetInt("FIRST_PLAY_GAME"), 1);
    EXPECT_EQ(onDisk.GetInt("NUMBER_CHECK_POINT"), 9);
    EXPECT_EQ(onDisk.GetInt("CNT_DONE_PLAY_STORY"), 4);
    EXPECT_EQ(onDisk.GetInt("LEVEL_BONUS"), 2);
    game->SetFIRST_PLAY(true);
    EXPECT_TRUE(game->FIRST_PLAY());
    EXPECT_FALSE(engine.prefs().HasKey("FIRST_PLAY_GAME"));
  }
  fs::remove_all(t);
}

TEST(SequencerGameManager, TemplatesFillTheCharacterListsAndTheFrameRate) {
  std::string t = (fs::temp_directory_path() / "rp_game_manager_res_XXXXXX").string();
  ASSERT_NE(mkdtemp(t.data()), nullptr);
  const fs::path root = t;
  fs::create_directories(root / "Characters");
  std::ofstream(root / "Characters/Girl1.json") << R"({"name": "Girl1", "position": [0, -4, 0]})";
  std::ofstream(root / "Characters/Doll1.json") << R"({"name": "Doll1"})";
  EngineConfig cfg;
  cfg.resourcesDir = t;
  {
    Engine engine(cfg);
    // Must come before Instantiate, which finds the component types by the names used in the
    // template.
    RegisterSequencerComponents(engine.Service<ComponentRegistry>());
    auto scene = Template::FromJson(
        {{"name", "Main"},
         {"components",
          {{{"type", "GameManager"}, {"ListCharacter", {"Characters/Girl1", "Characters/Missing"}}, {"ListCharacterBonus", {"Characters/Doll1"}}},
           {{"type", "TargetFrameRate"}, {"framerateTarget", 30}}}}},
        "Main");
    test::LogCapture log;
    GameObject* main = Instantiate(engine, *scene);
    ASSERT_NE(main, nullptr);
    GameManager* game = main->GetComponent<GameManager>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameManager::Instance(), game);
    // Keeping the empty slot means later characters do not move to a different level number.
    ASSERT_EQ(game->NUMBER_CHARATER(), 2);  // a missing entry keeps its slot
    EXPECT_NE(game->ListCharacter[0], nullptr);
    EXPECT_EQ(game->ListCharacter[1], nullptr);
    EXPECT_EQ(log.Count("Characters/Missing"), 1);
    ASSERT_EQ(game->ListCharacterBonus.size(), 1u);
    EXPECT_EQ(engine.time().targetFrameRate, 30);
    game->LoadCharaterByLevel(1);
    ASSERT_NE(game->GetCurCharacter(), nullptr);
    EXPECT_FLOAT_EQ(game->GetCurCharacter()->transform().position().y, -4);
  }
  // Done after the inner block, when the engine that reads from this directory is gone.
  fs::remove_all(root);
}

TEST(SequencerTargetFrameRate, DefaultsToSixty) {
  Engine engine;
  // A value other than 60, so the check passes only if adding the component sets the rate; no tick
  // is needed for it.
  engine.time().targetFrameRate = 25;
  engine.scene().CreateObject("FrameRate")->AddComponent<TargetFrameRate>();
  EXPECT_EQ(engine.time().targetFrameRate, 60);
}

}  // namespace
}  // namespace rp
