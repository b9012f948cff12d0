// Textures of pictures from the resources go once nothing has drawn them for a while (a
// screen closed, a level left), and come back when drawn again; a picture still on screen
// but see-through or hidden keeps its texture. A screen that hides the whole world leaves
// it undrawn, but its pictures come onto the device meanwhile.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

// Each test gets its own 100x100 headless engine whose world holds a main camera and one green
// square at the origin. A failed assertion in SetUp skips the test body, so the tests can use the
// square's sprite without checking it again.
class IdleTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteText(dir / "Sprites/square.svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\"><rect x=\"5\" y=\"5\" "
                    "width=\"30\" height=\"30\" fill=\"#00ff00\"/></svg>");
    // This picture is filled to its edges and so counts as opaque, while the square above has a
    // clear margin of 5 pixels.
    test::WriteText(dir / "Sprites/cover.svg",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\"><rect x=\"0\" y=\"0\" "
                    "width=\"300\" height=\"300\" fill=\"#0000ff\"/></svg>");
    EngineConfig config;
    config.resourcesDir = dir.path().string();
    config.headless = true;
    config.createRenderer = true;
    config.windowSize = {100, 100};
    engine = std::make_unique<Engine>(config);
    GameObject* cam = engine->scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 1;
    square = engine->scene().CreateObject("Square");
    renderer = square->AddComponent<SpriteRenderer>();
    renderer->sprite = engine->resources().Load<Sprite>("Sprites/square.svg");
    ASSERT_TRUE(renderer->sprite);
  }
  // Time passes on each tick either way; draw only decides whether that tick is also asked to
  // draw.
  void Frames(long n, bool draw) {
    for (long i = 0; i < n; ++i) {
      if (draw) engine->RequestDraw();
      engine->Tick(1.0f / 60);
    }
  }
  bool OnDevice() const { return engine->renderer()->textures().Holds(*renderer->sprite); }

  // Declared before the engine and so destroyed after it: the folder outlasts the engine that
  // loads from it.
  test::TempDir dir{"idle_textures"};
  std::unique_ptr<Engine> engine;
  GameObject* square = nullptr;
  SpriteRenderer* renderer = nullptr;
};

TEST_F(IdleTextures, APictureNobodyDrawsGivesUpItsTextureAndGetsItBackWhenDrawn) {
  Frames(1, true);
  ASSERT_TRUE(OnDevice());
  square->SetActive(false);
  // Brackets the limit: after exactly kIdleFrames frames without the square the texture is still
  // held, and two frames later it must be gone.
  Frames(TextureCache::kIdleFrames, true);
  EXPECT_TRUE(OnDevice()) << "kept for a while";
  Frames(2, true);
  EXPECT_FALSE(OnDevice());
  // The decoded pixels are gone as well, so drawing the square again has to start from the picture
  // in the resources.
  EXPECT_FALSE(renderer->sprite->hasPixels());
  square->SetActive(true);
  Image frame;
  // No tick comes in between: Capture draws the frame itself and so brings the texture back.
  ASSERT_TRUE(engine->renderer()->Capture(frame));
  EXPECT_TRUE(OnDevice());
  // Green byte of the middle pixel: (50 * 100 + 50) * 4 + 1 = 20201, in rows of 100 pixels with 4
  // bytes each.
  EXPECT_EQ(frame.rgba[(size_t(50) * 100 + 50) * 4 + 1], 255) << "drawn again from its picture";
}

TEST_F(IdleTextures, FramesThatAreNotDrawnCountToo) {
  Frames(1, true);
  // The square stays active here; its texture goes only because these ticks draw nothing.
  Frames(TextureCache::kIdleFrames + 2, false);
  EXPECT_FALSE(OnDevice());
}

TEST_F(IdleTextures, ASeeThroughOrHiddenPictureKeepsItsTexture) {
  Frames(1, true);
  // At alpha 0 the square adds nothing to the picture but is still active, unlike after
  // SetActive(false), and that keeps its texture in use.
  renderer->color.a = 0;
  Frames(TextureCache::kIdleFrames + 2, true);
  EXPECT_TRUE(OnDevice()) << "see-through, fading in";
  // Made visible again so that the second half tests being covered and nothing else.
  renderer->color.a = 1;
  // An opaque picture over the whole output hides it.
  GameObject* cover = engine->scene().CreateObject("Cover");
  auto* front = cover->AddComponent<SpriteRenderer>();
  front->sprite = engine->resources().Load<Sprite>("Sprites/cover.svg");
  ASSERT_TRUE(front->sprite && front->sprite->opaque());
  front->sortingOrder = 1;
  Frames(TextureCache::kIdleFrames + 2, true);
  EXPECT_TRUE(OnDevice()) << "hidden behind the cover";
}

TEST_F(IdleTextures, AScreenThatHidesTheWorldLeavesItUndrawnButReady) {
  GameObject* root = engine->scene().CreateObject("Canvas");
  root->AddComponent<Canvas>();
  GameObject* backdrop = engine->scene().CreateObject("Backdrop", &root->transform());
  // Anchors from 0,0 to 1,1 stretch the backdrop over the whole canvas, which it must cover to
  // hide the world.
  RectTransform::Of(*backdrop).SetAnchors({0, 0}, {1, 1});
  auto* image = backdrop->AddComponent<UiImage>();
  image->sprite = engine->resources().Load<Sprite>("Sprites/cover.svg");
  ASSERT_TRUE(image->sprite && image->sprite->opaque());
  // Filled pixels in units of one whole output: 10,000 pixels give 1.0. It reads the stats anew on
  // each call, so it has to follow the frame it is meant to measure.
  const auto screensFilled = [&] {
    const FrameStats& stats = engine->renderer()->backend().frameStats();
    return stats.pixelsFilled / (100.0 * 100.0);
  };
  Frames(1, true);
  EXPECT_NEAR(screensFilled(), 1.0, 0.01) << "only the backdrop: no clear, no world";
  EXPECT_FALSE(OnDevice()) << "the first frame comes up without it";
  Frames(1, true);
  EXPECT_NEAR(screensFilled(), 1.0, 0.01);
  EXPECT_TRUE(OnDevice()) << "brought onto the device while hidden";
  image->color.a = 0.5f;
  Frames(1, true);
  // The clear and the backdrop fill one output each, 2.0 together, so anything above that is the
  // square.
  EXPECT_GT(screensFilled(), 2.0) << "a see-through backdrop shows the world: clear, square and backdrop";
}

}  // namespace
}  // namespace rp
