// On an output at most half the size the art is made for, pictures from the resources go
// to the device at half their size; on a full-size output, and for pixels made in code,
// they go as they are.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

TEST(TextureScale, PicturesFromTheResourcesFollowTheOutputsScaleAndCodePixelsStayWhole) {
  test::TempDir dir("texture_scale");
  test::WriteText(dir / "Sprites/square.svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"41\" height=\"20\"><rect x=\"0\" y=\"0\" "
                  "width=\"41\" height=\"20\" fill=\"#00ff00\"/></svg>");
  struct Case {
    Vec2i output;
    Vec2i texture;
  };
  const Case cases[] = {{{540, 960}, {21, 10}}, {{1080, 1920}, {41, 20}}, {{541, 960}, {41, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.output.x) + "x" + std::to_string(c.output.y));
    EngineConfig config;
    config.resourcesDir = dir.path().string();
    config.headless = true;
    config.createRenderer = true;
    config.windowSize = c.output;
    Engine engine(config);
    ASSERT_TRUE(engine.renderer());
    Renderer& renderer = *engine.renderer();
    auto picture = engine.resources().Load<Sprite>("Sprites/square.svg");
    ASSERT_TRUE(picture);
    EXPECT_EQ(renderer.backend().textureSize(renderer.TextureFor(*picture)), c.texture);
    EXPECT_EQ(picture->content().w, 41) << "the picture keeps its placement whatever its texture";

    Image made{41, 20, std::vector<uint8_t>(41 * 20 * 4, 255)};
    auto drawn = Sprite::FromImage(std::move(made), "made in code");
    EXPECT_EQ(renderer.backend().textureSize(renderer.TextureFor(*drawn)), (Vec2i{41, 20}));
  }
}

}  // namespace
}  // namespace rp
