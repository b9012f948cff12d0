// What opaque pictures hide is not drawn: a frame drawn with and without the culling is the
// same, and costs less fill with it. Suites named *Display need a renderer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/occlusion_grid.h"
#include "render_test_scene.h"

namespace rp::test {
namespace {

// A picture from the resources, as the loader makes one: opaque when every pixel is.
std::shared_ptr<Sprite> Picture(Image pixels, bool opaque) {
  LoadedPicture p;
  p.canvas = {pixels.width, pixels.height};
  p.content = {0, 0, pixels.width, pixels.height};
  p.opaque = opaque;
  p.pixels = std::move(pixels);
  return Sprite::FromPicture(std::move(p), "picture");
}

class OcclusionDisplay : public DrawingScene {
 protected:
  // Draws the frame with the culling on and off; both must show the same pixels. Returns
  // the fill with the culling on over the fill without.
  double FillRatio() {
    engine.renderer()->cullHidden = false;
    const Image plain = Frame();
    const double plainFill = engine.renderer()->backend().frameStats().pixelsFilled;
    engine.renderer()->cullHidden = true;
    const Image culled = Frame();
    const double culledFill = engine.renderer()->backend().frameStats().pixelsFilled;
    EXPECT_EQ(plain.rgba, culled.rgba) << "culling changed what is seen";
    return culledFill / plainFill;
  }
};

TEST_F(OcclusionDisplay, NothingUnderAnOpaqueBackgroundIsDrawnNorTheClear) {
  AddSprite("Far", SolidSprite(300, 300, kBlue), {0, 0, 0})->sortingOrder = -2;
  SpriteRenderer* background = AddSprite("Background", Picture(SplitImage(200, 200, 200, kGreen, kGreen), true), {0, 0, 0});
  background->sortingOrder = -1;
  AddSprite("Front", SolidSprite(20, 20, kRed), {0, 0, 0});
  struct Case {
    const char* what;
    float scale;  // of the 200x200 background on the 200x200 output
    bool hides;
  } cases[] = {
      {"larger than the output", 1.5f, true},
      // Scaled to fit, its edges land a hair inside; every pixel's centre is still covered.
      {"fitting the output", 0.99999f, true},
      {"a pixel short of each edge", 0.99f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    background->transform().SetLocalScale({c.scale, c.scale, 1});
    const double backgroundArea = 200.0 * 200 * std::min(c.scale * c.scale, 1.0f);
    const double plain = 200.0 * 200 * 2 + backgroundArea + 400;  // the clear, both backgrounds, the front
    // Culled: only what is in front of the background, when it hides the rest.
    EXPECT_NEAR(FillRatio(), c.hides ? (backgroundArea + 400) / plain : 1.0, 0.01);
    EXPECT_TRUE(PixelAt(Frame(), 100, 0).Near(c.hides ? kGreen : kBlue));
  }
}

TEST_F(OcclusionDisplay, APictureThatIsNotWhollyOpaqueOrIsTintedHidesNothing) {
  struct Case {
    const char* what;
    bool opaque;
    float alpha;
  };
  for (const Case& c : {Case{"see-through pixels", false, 1}, Case{"faded", true, 0.5f}}) {
    SpriteRenderer* far = AddSprite("Far", SolidSprite(300, 300, kBlue), {0, 0, 0});
    far->sortingOrder = -2;
    const Rgba green = c.opaque ? kGreen : Rgba{0, 255, 0, 200};
    SpriteRenderer* cover = AddSprite("Cover", Picture(SplitImage(300, 300, 300, green, green), c.opaque), {0, 0, 0});
    cover->sortingOrder = -1;
    cover->color.a = c.alpha;
    EXPECT_NEAR(FillRatio(), 1.0, 1e-9) << c.what;
    engine.scene().Destroy(&far->gameObject());
    engine.scene().Destroy(&cover->gameObject());
    engine.Tick(0);
  }
}

TEST_F(OcclusionDisplay, PartsOfALargePictureBehindAnOpaqueOneAreSkipped) {
  // A 512x512 background picture (squares of 64 pixels) larger than the 200x200 output,
  // and an opaque 192x192 picture in front of its middle: the four squares wholly behind
  // it are skipped, a sixth of the frame's fill.
  AddSprite("Background", Picture(SplitImage(512, 512, 256, kBlue, kGreen), false), {0, 0, 0})->sortingOrder = -1;
  AddSprite("Front", Picture(SplitImage(192, 192, 192, kRed, kRed), true), {0, 0, 0});
  EXPECT_NEAR(FillRatio(), (40000 + 40000 - 4 * 4096 + 192 * 192) / (40000 + 40000 + 192.0 * 192), 0.01);
  const Image frame = Frame();
  EXPECT_TRUE(PixelAt(frame, 100, 100).Near(kRed));
  EXPECT_TRUE(PixelAt(frame, 1, 1).Near(kBlue));
  EXPECT_TRUE(PixelAt(frame, 198, 1).Near(kGreen));
}

TEST(OcclusionGrid, ATileIsHiddenOnlyWhenOpaqueCellsCoverItAll) {
  // A 48x48 picture of 3x3 cells of 16 pixels, all opaque but the bottom-right one, drawn
  // twice as large over a 96x96 output (6x6 tiles of 16 pixels).
  const std::vector<uint8_t> opaque = {1, 1, 1, 1, 1, 1, 1, 1, 0};
  OcclusionGrid grid;
  grid.Reset({96, 96});
  grid.AddOpaqueCells({0, 0, 96, 96}, false, false, {48, 48}, 16, opaque, 3);
  EXPECT_TRUE(grid.Hides({16, 16, 16, 16}));
  EXPECT_TRUE(grid.Hides({20, 20, 40, 8})) << "across opaque cells of the same picture";
  EXPECT_FALSE(grid.Hides({64, 64, 16, 16})) << "behind the see-through cell";
  EXPECT_FALSE(grid.Hides({0, 0, 16, 16})) << "the picture's edge is smoothed into what lies behind";
  EXPECT_FALSE(grid.Hides({16, 16, 60, 60})) << "partly behind the see-through cell";
  // Mirrored left to right, the see-through cell lands bottom left.
  grid.Reset({96, 96});
  grid.AddOpaqueCells({0, 0, 96, 96}, true, false, {48, 48}, 16, opaque, 3);
  EXPECT_TRUE(grid.Hides({64, 16, 16, 16}));
  EXPECT_FALSE(grid.Hides({16, 64, 16, 16}));
  EXPECT_TRUE(grid.Hides({200, 200, 5, 5})) << "off the output nothing is seen";
}

}  // namespace
}  // namespace rp::test
