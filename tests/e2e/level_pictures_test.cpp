// A story level's pictures loaded ahead of it: the set holds what the level shows, and a
// level brought up after its preload finds every picture of its character on the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/register_game.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "core/sequencer/game_manager.h"
#include "ui/screens/level_pictures.h"
#include "ui/screens/level_start.h"

namespace rp {
namespace {

// Checks a level's preload from both ends: first the list of paths, then the textures held once
// the level is up. Each test builds its own game and asserts `loaded` itself, since a gtest ASSERT
// cannot be used in a constructor.
struct Game {
  Game() : engine(Config()) {
    RegisterGame(engine);
    loaded = Instantiate(engine, "Scenes/Main") != nullptr;
    engine.drawEveryFrame = true;
    engine.Tick(1.0f / 60);
  }
  // Static because it runs in the initializer list, before any member exists.
  static EngineConfig Config() {
    EngineConfig config;
    config.createRenderer = true;
    return config;
  }
  Engine engine;
  bool loaded = false;
};

TEST(LevelPictures, TheSetHoldsWhatTheLevelShows) {
  Game game;
  ASSERT_TRUE(game.loaded);
  const std::vector<std::string> paths = LevelPicturePaths(game.engine, 1);
  auto has = [&](const char* path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); };
  for (const char* path : {"Sprites/Character/girl_01/face_base.svg", "Sprites/Character/girl_01/hair_front.svg",
                           "Sprites/Character/acne/pimple_pus.svg", "Sprites/Story/bg_gameplay_01.svg",
                           "Sprites/Story/bg_story_end_01.svg", "Sprites/UI/done_board.svg", "Sprites/Options/len_blue.svg"})
    EXPECT_TRUE(has(path)) << path;
  // Without this check, a list of every picture in the game would pass too.
  EXPECT_FALSE(has("Sprites/Salon/salon_backdrop.svg")) << "the home screen's own pictures are not the level's";
}

TEST(LevelPictures, ALevelBroughtUpAfterItsPreloadFindsItsPicturesOnTheDevice) {
  Game game;
  ASSERT_TRUE(game.loaded);
  bool done = false;
  auto job = PreloadLevel(game.engine, 1, [&] { done = true; });
  // Gives up after 10000 passes; at 1 ms or more of sleep each, that is at least ten seconds of
  // real time.
  for (int i = 0; i < 10000 && !done; ++i) {
    game.engine.Tick(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(done);
  EXPECT_EQ(job->failed(), 0);
  // No Tick runs between this call and the checks, so a picture uploaded by a later frame cannot
  // hide a gap in the preload.
  ResumeLevel(game.engine, 1);
  GameManager* manager = GameManager::Instance();
  ASSERT_TRUE(manager && manager->GetCurCharacter());
  int layers = 0;
  for (SpriteRenderer* r : manager->GetCurCharacter()->GetComponentsInChildren<SpriteRenderer>(true)) {
    if (!r->sprite || !r->sprite->source()) continue;
    ++layers;
    EXPECT_TRUE(game.engine.renderer()->textures().Holds(*r->sprite)) << r->sprite->name();
  }
  // Keeps the loop from passing with nothing checked: at least 11 layers must have had a sourced
  // sprite.
  EXPECT_GT(layers, 10);
}

}  // namespace
}  // namespace rp
