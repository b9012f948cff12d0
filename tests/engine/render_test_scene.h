#pragma once
// A headless engine that draws: a 200x200 offscreen output and a main camera at the origin
// showing 2x2 world units (100 output pixels per unit), over a black background. Helpers
// make solid sprites and read single pixels of a captured frame (top-left origin).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

namespace rp::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool Near(Rgba o, int tolerance = 3) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
           std::abs(a - o.a) <= tolerance;
  }
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

inline Rgba PixelAt(const Image& image, int x, int y) {
  const uint8_t* p = image.rgba.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 4;
  return {p[0], p[1], p[2], p[3]};
}

// w x h pixels; the left `leftWidth` columns take `left`, the rest `right`.
inline Image SplitImage(int w, int h, int leftWidth, Rgba left, Rgba right) {
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = x < leftWidth ? left : right;
      uint8_t* p = image.rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
      p[0] = uint8_t(c.r), p[1] = uint8_t(c.g), p[2] = uint8_t(c.b), p[3] = uint8_t(c.a);
    }
  return image;
}

inline std::shared_ptr<Sprite> SolidSprite(int w, int h, Rgba c, const std::string& name = "solid") {
  return Sprite::FromImage(SplitImage(w, h, w, c, c), name);
}

class DrawingScene : public ::testing::Test {
 protected:
  static EngineConfig Config() {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.createRenderer = true;
    cfg.windowSize = {200, 200};
    return cfg;
  }
  void SetUp() override {
    ASSERT_NE(engine.renderer(), nullptr);
    GameObject* go = engine.scene().CreateObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<Camera>();
    camera->orthographicSize = 1;
  }
  SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 position) {
    GameObject* go = engine.scene().CreateObject(name);
    go->transform().SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }
  Image Frame() {
    Image frame;
    EXPECT_TRUE(engine.renderer()->Capture(frame));
    return frame;
  }

  Engine engine{Config()};
  Camera* camera = nullptr;
};

}  // namespace rp::test
