/*
 * Checks a camera's conversions between world, viewport and screen, and the choice of the main
 * camera, on an engine whose window size alone sets the pixel size. Each test puts cameras into
 * the engine's scene and compares points with values worked out from the window, the camera's
 * position and orthographicSize, which is half the visible height.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace rp {
namespace {

// The default tolerance suits screen values in the hundreds, where float rounding is larger than
// around zero.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

Camera* MakeCamera(Engine& engine, const char* name, const char* tag = "") {
  GameObject* go = engine.scene().CreateObject(name);
  go->tag = tag;
  return go->AddComponent<Camera>();
}

TEST(Camera, ConvertsWithoutARendererUsingTheWindowSize) {
  EngineConfig cfg;
  cfg.windowSize = {1080, 1920};
  Engine engine(cfg);
  Camera* cam = MakeCamera(engine, "Cam");
  // Ten units in front of the z = 0 plane, which is why the converted points below carry a depth
  // of 10.
  cam->transform().SetPosition({1, 2, -10});
  EXPECT_EQ(cam->pixelSize(), (Vec2i{1080, 1920}));
  EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
  // 19.2 units tall over 1920 pixels: 100 pixels a unit, as the art is drawn.
  EXPECT_FLOAT_EQ(cam->unitsPerPixel(), 0.01f);
  ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {540, 960, 10});
  // One unit right and up from the centre (540, 960) adds 100 pixels each way.
  ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {640, 1060, 10});
  // Half the height is 9.6 units and half the width 9.6 * 1080 / 1920 = 5.4, so this is the
  // bottom-left corner.
  ExpectNear(cam->WorldToViewportPoint({1 - 5.4f, 2 - 9.6f, 0}), {0, 0, 10});
  ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {1 + 5.4f, 2 + 9.6f, 0});
  Rect visible = cam->visibleRect();
  EXPECT_NEAR(visible.x, 1 - 5.4f, 1e-4f);
  EXPECT_NEAR(visible.h, 19.2f, 1e-4f);
}

TEST(Camera, RoundTripsBetweenWorldScreenAndViewport) {
  EngineConfig cfg;
  cfg.windowSize = {540, 960};
  Engine engine(cfg);
  Camera* cam = MakeCamera(engine, "Cam");
  struct Case {
    Vec3 camPos;
    float size;
    float zRotation;
    Vec3 world;
  } cases[] = {
      {{0, 0, -10}, 9.6f, 0, {0, 0, 0}},
      {{0, 0, -10}, 9.6f, 0, {3.2f, -7.5f, 0}},
      {{4, -2, -10}, 3.5f, 0, {5, -1, 0}},
      {{1, 1, -10}, 6, 30, {-2, 4, 0}},
  };
  for (const Case& c : cases) {
    cam->transform().SetPosition(c.camPos);
    cam->transform().SetEulerAngles({0, 0, c.zRotation});
    cam->orthographicSize = c.size;
    Vec3 screen = cam->WorldToScreenPoint(c.world);
    ExpectNear(cam->ScreenToWorldPoint(screen), c.world);
    Vec3 viewport = cam->WorldToViewportPoint(c.world);
    ExpectNear(cam->ViewportToWorldPoint(viewport), c.world);
    // Ties the two conversions together: a viewport point times the window size must be the screen
    // point, with the same depth.
    ExpectNear({viewport.x * 540, viewport.y * 960, viewport.z}, screen);
  }
}

TEST(Camera, ScreenPointsHaveTheirOriginAtTheBottomLeft) {
  EngineConfig cfg;
  cfg.windowSize = {200, 100};
  Engine engine(cfg);
  Camera* cam = MakeCamera(engine, "Cam");
  cam->orthographicSize = 1;
  // Size 1 makes the view 2 units tall, and 200 by 100 pixels make it 4 wide, so x runs from -2 to
  // 2.
  ExpectNear(cam->ScreenToWorldPoint({0, 0, 0}), {-2, -1, 0});
  ExpectNear(cam->ScreenToWorldPoint({200, 100, 0}), {2, 1, 0});
}

TEST(Camera, MainPrefersTheFirstEnabledCameraTaggedMainCamera) {
  Engine engine;
  EXPECT_EQ(Camera::main(engine), nullptr);
  Camera* plain = MakeCamera(engine, "Plain");
  EXPECT_EQ(Camera::main(engine), plain);
  Camera* tagged = MakeCamera(engine, "Tagged", "MainCamera");
  Camera* tagged2 = MakeCamera(engine, "Tagged 2", "MainCamera");
  EXPECT_EQ(Camera::main(engine), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(engine), tagged2);
  // An inactive object rules its camera out just as a disabled component does.
  tagged2->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(engine), plain);
  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::main(engine), tagged);
  // The second tagged camera is still inactive, so the untagged one is chosen again.
  engine.scene().DestroyImmediate(&tagged->gameObject());
  EXPECT_EQ(Camera::main(engine), plain);
}

}  // namespace
}  // namespace rp
