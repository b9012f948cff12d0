/*
 * Builds an engine for each window size and checks that width over height tells tablets from
 * phones. The ratio 0.5625 is a phone and 0.6 a tablet, so the dividing line lies between them. A
 * tablet gets a canvas match of 1, scaling by height, and a phone 0, scaling by width.
 */
#include "core/character/detec_ipad_device.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene.h"
#include "engine/ui/canvas_scaler.h"

namespace rp {
namespace {

TEST(DetecIpadDevice, WideScreensAreTabletsAndScaleTheUiByHeight) {
  struct Case {
    Vec2i screen;
    bool tablet;
  };
  const std::vector<Case> cases = {
      {{1080, 1920}, false},  // 9:16 phone, 0.5625
      {{1080, 2400}, false},  // tall phone
      {{1536, 2048}, true},   // 3:4 tablet, 0.75
      {{1200, 2000}, true},   // 0.6, just past the line
  };
  for (const Case& c : cases) {
    EngineConfig config;
    config.windowSize = c.screen;
    Engine engine(config);
    engine.scene().CreateObject("Main Camera")->AddComponent<Camera>();
    Scene& scene = engine.scene();
    scene.BeginBatch();
    GameObject* canvas = scene.CreateObject("Canvas");
    CanvasScaler* scaler = canvas->AddComponent<CanvasScaler>();
    // Neither expected result is 0.5, so both outcomes prove that the component wrote the value.
    scaler->matchWidthOrHeight = 0.5f;
    DetecIpadDevice* detect = canvas->AddComponent<DetecIpadDevice>();
    scene.EndBatch();
    EXPECT_EQ(detect->IsTablet(), c.tablet) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(scaler->matchWidthOrHeight, c.tablet ? 1.f : 0.f) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
}  // namespace rp
