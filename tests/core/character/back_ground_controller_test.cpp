/*
 * Checks how the background controller picks pictures for the gameplay and story end views. The
 * stored level number selects from a picture list counting from 1, so level 2 takes the second
 * entry. Showing sets the sprite and full alpha, while hiding changes the alpha alone. A level
 * past the end of a list is logged and leaves the last sprite in place.
 */
#include "core/character/back_ground_controller.h"

#include <gtest/gtest.h>

#include "core/flow/i_story_levels.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

std::shared_ptr<Sprite> Picture(const char* name) {
  Image image;
  image.width = image.height = 1;
  image.rgba.assign(4, 255);
  return Sprite::FromImage(std::move(image), name);
}

struct Backgrounds {
  // Declared first, since the members below are initialised in this order and need a running
  // engine.
  Engine engine;
  BackGroundController* bg = BackGroundController::Instance();
  SpriteRenderer* gameplay = engine.scene().CreateObject("BGGameplay")->AddComponent<SpriteRenderer>();
  SpriteRenderer* storyEnd = engine.scene().CreateObject("BGStoryEnd")->AddComponent<SpriteRenderer>();
  Backgrounds() {
    bg->ListBGGameplay = {Picture("play1"), Picture("play2")};
    bg->ListBGStoryEnd = {Picture("end1"), Picture("end2")};
    bg->BGGameplay = gameplay;
    bg->BGStoryEnd = storyEnd;
    engine.prefs().SetInt(IStoryLevels::kKeyLevelStory, 2);
  }
};

TEST(BackGroundController, ShowingTakesTheLevelsPictureAndHidingOnlyFadesIt) {
  Backgrounds s;
  s.bg->ActiveBGGameplay(true);
  // Hiding before the first showing: the alpha goes to 0 and the sprite stays null.
  s.bg->ActiveBGStoryEnd(false);
  ASSERT_NE(s.gameplay->sprite, nullptr);
  EXPECT_EQ(s.gameplay->sprite->name(), "play2");
  EXPECT_EQ(s.gameplay->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(s.storyEnd->sprite, nullptr);
  EXPECT_EQ(s.storyEnd->color, (Color{1, 1, 1, 0}));

  s.bg->ActiveBGGameplay(false);
  s.bg->ActiveBGStoryEnd(true);
  EXPECT_EQ(s.gameplay->sprite->name(), "play2");
  EXPECT_EQ(s.gameplay->color.a, 0);
  EXPECT_EQ(s.storyEnd->sprite->name(), "end2");
  EXPECT_EQ(s.storyEnd->color.a, 1);
}

TEST(BackGroundController, ALevelWithoutAPictureKeepsTheLastOneAndSaysSo) {
  Backgrounds s;
  s.bg->ActiveBGGameplay(true);
  // Level 3 would need index 2, one past a list of two, so play2 stays and is still shown at full
  // alpha.
  s.engine.prefs().SetInt(IStoryLevels::kKeyLevelStory, 3);
  test::LogCapture log;
  s.bg->ActiveBGGameplay(true);
  EXPECT_EQ(s.gameplay->sprite->name(), "play2");
  EXPECT_EQ(s.gameplay->color.a, 1);
  EXPECT_EQ(log.Count("no BGGameplay picture for level 3 (the list has 2)"), 1);
}

}  // namespace
}  // namespace rp
