/*
 * Checks the short money text and the mapping from world points to canvas coordinates, each
 * against a table of inputs and expected results.
 */
#include "core/static_utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"

namespace rp {
namespace {

TEST(StaticUtils, NumberFormat) {
  // From 1000 up, the amount is divided by the largest fitting unit and shown with at most two
  // decimals, without trailing zeros. The unit is chosen before rounding, so 999999 gives 1000K
  // and not 1M. Negative amounts are written in full, whatever their size.
  const struct {
    int64_t money;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1, "1"},
      {999, "999"},
      {1000, "1K"},
      {1500, "1.5K"},
      {1125, "1.12K"},  // an exact half rounds to even
      {1375, "1.38K"},
      {1005, "1K"},     // 1.005 is a hair below the half in binary
      {999999, "1000K"},
      {1000000, "1M"},
      {12345678, "12.35M"},
      {1234567890, "1.23B"},
      {999999999999, "1000B"},
      {1000000000000, "1T"},
      {1000000000000000000, "1000Q"},
      {std::numeric_limits<int64_t>::max(), "9223.37Q"},
      {-5, "-5"},
      {-1500, "-1500"},
      {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(StaticUtils::numberFormat(c.money), c.text) << c.money;
}

TEST(StaticUtils, WorldToCanvasIsRelativeToTheCanvasCentre) {
  Engine engine;  // a 540 x 960 output
  GameObject* camObject = engine.scene().CreateObject("Main Camera");
  camObject->tag = "MainCamera";
  camObject->transform().SetPosition({1, 0, -10});
  auto* camera = camObject->AddComponent<Camera>();
  camera->orthographicSize = 5;  // 10 units tall, 5.625 wide
  RectTransform& canvas = RectTransform::Of(*engine.scene().CreateObject("Canvas"));
  canvas.SetSizeDelta({1080, 1920});
  ASSERT_FLOAT_EQ(canvas.rect().w, 1080);

  // Canvas coordinates start at the centre, so the edges lie at 540 and 960 either way. A quarter
  // of the view's width right of the camera gives 1080 / 4 = 270.
  const struct {
    Vec3 world;
    Vec2 canvas;
  } cases[] = {
      {{1, 0, 0}, {0, 0}},                  // the camera's centre
      {{1, 5, 0}, {0, 960}},                // the top edge
      {{1 - 5.625f / 2, -5, 0}, {-540, -960}},  // the bottom-left corner
      {{1 + 5.625f / 4, 2.5f, 0}, {270, 480}},
  };
  for (const auto& c : cases) {
    // With null, the main camera takes the argument's place, so both passes expect the same point.
    for (const Camera* cam : {static_cast<const Camera*>(camera), static_cast<const Camera*>(nullptr)}) {
      Vec2 p = StaticUtils::WorldToCanvas(canvas, c.world, cam);
      EXPECT_NEAR(p.x, c.canvas.x, 1e-3f);
      EXPECT_NEAR(p.y, c.canvas.y, 1e-3f);
    }
  }
}

}  // namespace
}  // namespace rp
