/*
 * Checks a slider that slides in from the centre, settles on the view's right edge and then
 * follows horizontal drags, while the photo it carries stays put in the world. SliderWorld builds
 * the camera, the limits and a switched-off slider, and switching it on starts the intro. The drag
 * tests call Ready first, since drags count only once canMove is true, and then give pointer
 * positions in world units. Each pointer step runs one frame, and each frame also checks the
 * photo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/character/camera_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "features/masks/move_mask.h"

namespace rp {
namespace {

constexpr float kDt = 1.0f / 60;
// Half of the 1080 pixel width at 100 pixels a unit: 540 / 100 = 5.4.
constexpr float kRight = 5.4f;  // R: the view's right edge

// The end screen's slider with the finished photo as its child, in a 1080×1920 view of
// 100 pixels a unit centred on the origin.
struct SliderWorld {
  SliderWorld() : engine(Config()) {
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    // The scene has no CameraHandle object, so the limits are filled in by hand, to match the
    // camera's view.
    CameraHandle::Statics& limits = CameraHandle::StaticsOf(engine);
    limits.limitX = kRight;
    limits.limitY = 9.6f;
    limits.posCamera = {0, 0};
    slider = engine.scene().CreateObject("Slider");
    // Off before MoveMask is added, so the intro starts only when a test switches the slider on.
    slider->SetActive(false);
    photo = engine.scene().CreateObject("PhotoAfter", &slider->transform());
    mask = slider->AddComponent<MoveMask>();
    mask->photoAfter = photo;
  }
  static EngineConfig Config() {
    EngineConfig config;
    config.windowSize = {1080, 1920};
    return config;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Tick(kDt);
      // Once false it stays false, so a single check at the end of a test covers all the frames
      // before it. The photo is the slider's child, so it holds still only if the slider's
      // movement is cancelled out each frame.
      photoStayed = photoStayed && photo->transform().position() == Vec3{0, 0, 0};
    }
  }
  // Switched on, intro played.
  void Ready() {
    slider->SetActive(true);
    // 100 frames are about 1.67 s, enough for both steps of the intro.
    Tick(100);
    ASSERT_TRUE(mask->canMove);
  }
  Vec2 Screen(Vec2 world) { return Camera::main(engine)->WorldToScreenPoint({world, 0}).xy(); }
  void Down(Vec2 world) {
    engine.input().Inject({PointerEvent::Type::Down, Screen(world)});
    Tick();
  }
  void MoveTo(Vec2 world) {
    engine.input().Inject({PointerEvent::Type::Move, Screen(world)});
    Tick();
  }
  void Up() {
    // Released where the pointer already is, so the release adds no movement.
    engine.input().Inject({PointerEvent::Type::Up, engine.input().mousePosition()});
    Tick();
  }
  float x() const { return slider->transform().position().x; }

  Engine engine;
  GameObject* slider = nullptr;
  GameObject* photo = nullptr;
  MoveMask* mask = nullptr;
  bool photoStayed = true;
};

TEST(MoveMask, TheIntroOvershootsTheRightEdgeAndSettlesOnItBeforeDragsCount) {
  SliderWorld world;
  // Starts off-centre to show that switching on puts the slider at the origin at once, before any
  // frame runs.
  world.slider->transform().SetPosition({2, 3, 0});
  world.slider->SetActive(true);
  EXPECT_EQ(world.slider->transform().position(), (Vec3{0, 0, 0}));
  float furthest = 0;
  int frames = 0;
  // The cap of 200 frames ends the loop if canMove never comes, and the checks below then fail
  // instead of hanging.
  for (; !world.mask->canMove && frames < 200; ++frames) {
    world.Tick();
    furthest = std::max(furthest, world.x());
  }
  EXPECT_NEAR(furthest, kRight + MoveMask::kIntroOvershoot, 1e-3f);
  // The intro is two steps of equal length, out past the edge and back to it; two frames of
  // tolerance cover the rounding.
  EXPECT_NEAR(float(frames) * kDt, 2 * MoveMask::kIntroStepTime, 2 * kDt);
  EXPECT_FLOAT_EQ(world.x(), kRight);
  EXPECT_TRUE(world.photoStayed) << "the photo stays at the origin through the intro";

  // Switched off and on again, the intro starts over.
  world.slider->SetActive(false);
  world.slider->SetActive(true);
  EXPECT_FALSE(world.mask->canMove);
  EXPECT_EQ(world.x(), 0.0f);
}

TEST(MoveMask, NoDragMovesTheSliderDuringTheIntro) {
  SliderWorld world;
  world.slider->SetActive(true);
  world.Tick();
  world.Down({0, 0});
  // Drags left to -19 x 0.2 = -3.8, against the intro's way to the right, so a drag that counted
  // would pull the slider back from the edge.
  for (int i = 0; i < 20; ++i) world.MoveTo({-float(i) * 0.2f, 0});
  EXPECT_FALSE(world.mask->canMove);
  EXPECT_FALSE(world.mask->isSwiping);
  EXPECT_GT(world.x(), kRight) << "still on its way out";
}

TEST(MoveMask, TheDragIsKeptBetweenZeroAndTwiceTheRightEdge) {
  struct Case {
    const char* name;
    float start, down, to, expected;
  };
  // The grab distance is kept and the result is limited to 0 to 2R: 5.4 + (12 - 2) = 15.4 stops at
  // 10.8. A slider already outside ignores drags further out, and inward drags are limited as
  // usual: -1 + 0.5 = -0.5 is still below zero, so it lands on 0.
  const Case cases[] = {
      {"follows keeping its distance", kRight, 2, 3, kRight + 1},
      {"stops at twice the right edge", kRight, 2, 12, 2 * kRight},
      {"stops at zero", kRight, 2, -8, 0},
      {"left of zero, dragged right, follows", -1, 0, 0.5f, 0},
      {"left of zero, dragged right far enough, comes in", -1, 0, 3, 2},
      {"left of zero, dragged left, stays", -1, 0, -0.5f, -1},
      {"right of 2R, dragged left, follows", 2 * kRight + 1, 2, 0, 2 * kRight - 1},
      {"right of 2R, dragged right, stays", 2 * kRight + 1, 2, 3, 2 * kRight + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SliderWorld world;
    world.Ready();
    // Placed after Ready, because the intro would overwrite an earlier position.
    world.slider->transform().SetPosition({c.start, 0, 0});
    world.Down({c.down, 1});
    world.MoveTo({c.to, 1});
    EXPECT_NEAR(world.x(), c.expected, 1e-3f);
    EXPECT_EQ(world.slider->transform().position().y, 0.0f);
    EXPECT_TRUE(world.photoStayed);
  }
}

// A grab at (0, 0) is a real grab and must not be taken for the lack of one.
TEST(MoveMask, AGrabAtTheWorldOriginCountsAsAGrab) {
  SliderWorld world;
  world.Ready();
  world.Down({0, 0});
  world.MoveTo({-1, 0});
  EXPECT_NEAR(world.x(), kRight - 1, 1e-3f) << "the first move after landing on the origin moves the slider";
  world.MoveTo({-2, 0});
  EXPECT_NEAR(world.x(), kRight - 2, 1e-3f);
}

TEST(MoveMask, ANewTouchRetakesTheGrab) {
  SliderWorld world;
  world.Ready();
  world.Down({1, 0});
  world.MoveTo({2, 0});
  ASSERT_NEAR(world.x(), kRight + 1, 1e-3f);
  world.Up();
  // The grab distance is taken anew: the slider is at 6.4 and the finger at -3, so 9.4 apart.
  // Moving to -4 then gives 5.4, the right edge.
  world.Down({-3, 2});
  EXPECT_NEAR(world.x(), kRight + 1, 1e-3f) << "landing far away does not jump";
  world.MoveTo({-4, 2});
  EXPECT_NEAR(world.x(), kRight, 1e-3f);
}

}  // namespace
}  // namespace rp
