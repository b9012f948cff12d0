// Drawing sprites through the offscreen renderer, checked by reading the frame back.
// Suites named *Display need a renderer (they run on SDL's offscreen driver).
#include "engine/render/sprite_renderer.h"

#include "engine/render/sorting_layers.h"
#include "render_test_scene.h"
#include "support/log_capture.h"

namespace rp::test {
namespace {

using SpriteRendererDisplay = DrawingScene;

// The square covers x 100..200 and y 0..100, with y counted down from the top. The samples sit
// just inside and just outside its left and bottom edges, but not on the edge pixels themselves,
// where blending could shift the colour.
TEST_F(SpriteRendererDisplay, RedSquareLandsOnItsPixels) {
  // 100 px = 1 unit; centred at (0.5, 0.5) it fills the top-right quarter of the output.
  AddSprite("Square", SolidSprite(100, 100, kRed), {0.5f, 0.5f, 0});
  Image frame = Frame();
  ASSERT_EQ(frame.width, 200);
  ASSERT_EQ(frame.height, 200);
  struct Case {
    int x, y;
    Rgba expected;
  } cases[] = {{150, 50, kRed}, {101, 1, kRed}, {198, 98, kRed}, {50, 50, kBlack}, {150, 150, kBlack}, {97, 50, kBlack},
               {150, 102, kBlack}};
  for (const Case& c : cases)
    EXPECT_TRUE(PixelAt(frame, c.x, c.y).Near(c.expected)) << c.x << "," << c.y << " is " << PixelAt(frame, c.x, c.y);
}

// A half turn about y sends x to -x, so the 30 red columns move from x 50..80 to 120..150. The
// sprite must also still be drawn when seen from behind.
TEST_F(SpriteRendererDisplay, TurningHalfwayAboutYMirrorsLikeFlipX) {
  // Left 30 columns red, the rest green, centred on the output: x 50..80 red, 80..150 green.
  auto sprite = Sprite::FromImage(SplitImage(100, 100, 30, kRed, kGreen), "split");
  SpriteRenderer* r = AddSprite("Split", sprite, {0, 0, 0});
  Image plain = Frame();
  EXPECT_TRUE(PixelAt(plain, 60, 100).Near(kRed));
  EXPECT_TRUE(PixelAt(plain, 140, 100).Near(kGreen));

  r->transform().SetEulerAngles({0, 180, 0});
  Image turned = Frame();
  EXPECT_TRUE(PixelAt(turned, 60, 100).Near(kGreen)) << PixelAt(turned, 60, 100);
  EXPECT_TRUE(PixelAt(turned, 140, 100).Near(kRed)) << PixelAt(turned, 140, 100);

  // The turn is undone first, since together with the flip it would cancel out and show the plain
  // picture again.
  r->transform().SetEulerAngles({0, 0, 0});
  r->flipX = true;
  Image flipped = Frame();
  // Compared byte for byte, not with Near: both ways of mirroring must land on exactly the same
  // pixels.
  EXPECT_EQ(flipped.rgba, turned.rgba);
}

TEST_F(SpriteRendererDisplay, RotationAndScaleFollowTheTransform) {
  // A 100x20 bar turned 90° about z stands upright, and scaling by 0.5 halves its length.
  SpriteRenderer* bar = AddSprite("Bar", SolidSprite(100, 20, kRed), {0, 0, 0});
  // Lying down, the bar covers x 50..150 and y 90..110; upright, x 90..110 and y 50..150. The
  // sample at (100, 55) is therefore red only after the turn, and (140, 100) only before it.
  bar->transform().SetEulerAngles({0, 0, 90});
  Image upright = Frame();
  EXPECT_TRUE(PixelAt(upright, 100, 55).Near(kRed));
  EXPECT_TRUE(PixelAt(upright, 140, 100).Near(kBlack));
  // The scale acts along the bar's own x axis before the turn, so it shortens the upright bar to y
  // 75..125 and leaves its thickness alone. The sample at y 60 was red before and is now
  // background.
  bar->transform().SetLocalScale({0.5f, 1, 1});
  Image shorter = Frame();
  EXPECT_TRUE(PixelAt(shorter, 100, 80).Near(kRed));
  EXPECT_TRUE(PixelAt(shorter, 100, 60).Near(kBlack));
}

TEST_F(SpriteRendererDisplay, TintMultipliesAndAlphaBlendsOverTheBackground) {
  SpriteRenderer* r = AddSprite("White", SolidSprite(100, 100, {255, 255, 255, 255}), {0, 0, 0});
  r->color = {0, 0, 1, 1};
  EXPECT_TRUE(PixelAt(Frame(), 100, 100).Near(kBlue));
  // Half of full red over black gives about 128; the tolerance of 4 leaves room for rounding in
  // the blend.
  r->color = {1, 0, 0, 0.5f};
  EXPECT_TRUE(PixelAt(Frame(), 100, 100).Near({128, 0, 0, 255}, 4)) << PixelAt(Frame(), 100, 100);
}

// Both squares cover the same pixels, so the centre shows whichever was drawn last. Red is always
// created first, which makes green the expected winner when layer and order are equal.
TEST_F(SpriteRendererDisplay, DrawOrderIsLayerThenOrderThenCreation) {
  struct Case {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    Rgba onTop;
  } cases[] = {
      {"higher order wins", "Default", 1, "Default", 0, kRed},
      {"later layer beats any order", "Default", 100, "Foreground", -5, kGreen},
      {"earlier layer loses", "Tool", 0, "Face", 9, kRed},
      {"ties go to the later one", "Hair", 3, "Hair", 3, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer* first = AddSprite("First", SolidSprite(100, 100, kRed), {0, 0, 0});
    SpriteRenderer* second = AddSprite("Second", SolidSprite(100, 100, kGreen), {0, 0, 0});
    EXPECT_TRUE(first->SetSortingLayer(c.firstLayer));
    first->sortingOrder = c.firstOrder;
    EXPECT_TRUE(second->SetSortingLayer(c.secondLayer));
    second->sortingOrder = c.secondOrder;
    EXPECT_TRUE(PixelAt(Frame(), 100, 100).Near(c.onTop));
    // Removed at once, since no tick runs between cases and a leftover square could cover the next
    // pair.
    engine.scene().DestroyImmediate(&first->gameObject());
    engine.scene().DestroyImmediate(&second->gameObject());
  }
}

TEST_F(SpriteRendererDisplay, UnknownSortingLayerIsLoggedAndDrawsInDefault) {
  LogCapture log;
  SpriteRenderer* r = AddSprite("Square", SolidSprite(10, 10, kRed), {0, 0, 0});
  // A known layer is set first, so the test can tell falling back to Default from simply keeping
  // the earlier layer.
  r->SetSortingLayer("Hair");
  EXPECT_FALSE(r->SetSortingLayer("Hats"));
  EXPECT_STREQ(r->sortingLayerName(), "Default");
  EXPECT_EQ(log.Count("unknown sorting layer \"Hats\""), 1);
}

TEST_F(SpriteRendererDisplay, InactiveDisabledAndOffCameraSpritesDrawNothing) {
  SpriteRenderer* inactive = AddSprite("Inactive", SolidSprite(100, 100, kRed), {0, 0, 0});
  inactive->gameObject().SetActive(false);
  SpriteRenderer* disabled = AddSprite("Disabled", SolidSprite(100, 100, kRed), {0, 0, 0});
  disabled->SetEnabled(false);
  // The output shows 2 units across, x -1..1, while this square spans 4.5..5.5.
  AddSprite("Far away", SolidSprite(100, 100, kRed), {5, 0, 0});
  Image frame = Frame();
  // Reading the red byte of each pixel is enough: the squares are pure red and the background is
  // black.
  for (size_t i = 0; i < frame.rgba.size(); i += 4) ASSERT_EQ(frame.rgba[i], 0) << "pixel " << i / 4;
}

TEST_F(SpriteRendererDisplay, CameraPositionAndBackgroundColourApply) {
  camera->backgroundColor = {0, 0, 1, 1};
  // The view now spans x 0..2, so a square at x 1 lands in the middle of the output. The camera
  // stays back on z to keep the sprite in front of it.
  camera->transform().SetPosition({1, 0, -10});
  AddSprite("Square", SolidSprite(100, 100, kRed), {1, 0, 0});
  Image frame = Frame();
  EXPECT_TRUE(PixelAt(frame, 100, 100).Near(kRed));
  EXPECT_TRUE(PixelAt(frame, 10, 10).Near(kBlue));
}

TEST_F(SpriteRendererDisplay, ChangedPixelsShowOnlyWhereMarkedDirty) {
  auto sprite = SolidSprite(100, 100, {255, 255, 255, 255});
  AddSprite("Canvas", sprite, {0, 0, 0});
  // This first frame uploads the whole white picture. Without it, the first upload would come
  // after the painting and carry both red blocks.
  EXPECT_TRUE(PixelAt(Frame(), 60, 60).Near({255, 255, 255, 255}));
  // Paint two pixels red but report only the first: the upload covers the reported rectangle only.
  auto paint = [&](int x, int y) {
    // Writes straight into the pixels, 100 to a row and 4 bytes each, and leaves the alpha at 255.
    // Writing this way does not tell the sprite that anything changed; MarkDirty does.
    uint8_t* p = sprite->mutableImage().rgba.data() + (size_t(y) * 100 + size_t(x)) * 4;
    p[0] = 255, p[1] = 0, p[2] = 0;
  };
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) paint(x, y), paint(x + 60, y + 60);
  sprite->MarkDirty({10, 10, 10, 10});
  Image frame = Frame();
  // The picture starts at output pixel 50, so 65 is picture pixel 15, in the reported block
  // 10..20, and 125 is picture pixel 75, in the painted but unreported block 70..80.
  EXPECT_TRUE(PixelAt(frame, 65, 65).Near(kRed)) << PixelAt(frame, 65, 65);
  EXPECT_TRUE(PixelAt(frame, 125, 125).Near({255, 255, 255, 255})) << PixelAt(frame, 125, 125);
}

TEST_F(SpriteRendererDisplay, ANewPictureOfAnotherSizeReplacesTheTexture) {
  auto sprite = SolidSprite(100, 100, kRed);
  AddSprite("Swap", sprite, {0, 0, 0});
  EXPECT_TRUE(PixelAt(Frame(), 60, 100).Near(kRed));
  sprite->SetImage(SplitImage(40, 40, 40, kGreen, kGreen));
  // The new picture covers x and y 80..120 only, so pixel 60, red a moment ago, must fall back to
  // the background instead of showing remains of the old texture.
  Image frame = Frame();
  EXPECT_TRUE(PixelAt(frame, 100, 100).Near(kGreen));
  EXPECT_TRUE(PixelAt(frame, 60, 100).Near(kBlack));
}

TEST_F(SpriteRendererDisplay, TexturesOfSpritesThatAreGoneAreFreed) {
  SpriteRenderer* r = AddSprite("Short-lived", SolidSprite(10, 10, kRed), {0, 0, 0});
  Frame();
  EXPECT_EQ(engine.renderer()->textures().size(), 1u);
  r->sprite = SolidSprite(10, 10, kGreen);  // the first sprite has no owner left
  // Still one texture: this frame adds the green sprite's and drops the red one's. Had the old one
  // been kept, the count would be 2.
  Frame();
  EXPECT_EQ(engine.renderer()->textures().size(), 1u);
  r->sprite.reset();
  Frame();
  EXPECT_EQ(engine.renderer()->textures().size(), 0u);
}

TEST_F(SpriteRendererDisplay, SpriteMadeAtRunTimeWithAnotherPivot) {
  // Pivot at the bottom-left corner: the square grows up and right from its position.
  AddSprite("Corner", Sprite::FromImage(SplitImage(50, 50, 50, kRed, kRed), "corner", {0, 0}), {0, 0, 0});
  // The 50 pixel square fills x 100..150 and y 50..100 of the output; with its pivot in the centre
  // it would fill 75..125 both ways.
  Image frame = Frame();
  EXPECT_TRUE(PixelAt(frame, 125, 75).Near(kRed));
  EXPECT_TRUE(PixelAt(frame, 75, 125).Near(kBlack));
}

// Each engine in the loop is destroyed at the end of its pass while the fixture's engine stays
// alive. The square drawn afterwards shows that closing the others took nothing away that the
// fixture's renderer still needs.
TEST_F(SpriteRendererDisplay, EnginesCanBeMadeOneAfterAnother) {
  for (int i = 0; i < 3; ++i) {
    Engine other(Config());
    ASSERT_NE(other.renderer(), nullptr);
    GameObject* go = other.scene().CreateObject("Camera");
    go->AddComponent<Camera>()->orthographicSize = 1;
    GameObject* s = other.scene().CreateObject("Square");
    s->AddComponent<SpriteRenderer>()->sprite = SolidSprite(100, 100, kGreen);
    Image frame;
    ASSERT_TRUE(other.renderer()->Capture(frame));
    EXPECT_TRUE(PixelAt(frame, 100, 100).Near(kGreen));
  }
  AddSprite("Square", SolidSprite(100, 100, kRed), {0, 0, 0});
  EXPECT_TRUE(PixelAt(Frame(), 100, 100).Near(kRed));
}

// Needs no renderer, as bounds and hit tests use only the transform and the picture. The 200x100
// picture is 2x1 units around (2, 1), so it spans x 1..3 and y 0.5..1.5, with its opaque half left
// of x 2.
TEST(SpriteRenderer, BoundsAndAlphaHitTestFollowTheTransform) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Split");
  go->transform().SetPosition({2, 1, 0});
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::FromImage(SplitImage(200, 100, 100, kRed, {0, 0, 0, 0}), "half");
  EXPECT_EQ(r->bounds(), (Rect{1, 0.5f, 2, 1}));
  EXPECT_EQ(r->AlphaAtWorld({1.5f, 1, 0}), 255);
  EXPECT_EQ(r->AlphaAtWorld({2.5f, 1, 0}), 0);
  // A point off the sprite answers 0, the same as a transparent pixel.
  EXPECT_EQ(r->AlphaAtWorld({5, 5, 0}), 0);
  r->flipX = true;
  EXPECT_EQ(r->AlphaAtWorld({1.5f, 1, 0}), 0);
  EXPECT_EQ(r->AlphaAtWorld({2.5f, 1, 0}), 255);
}

}  // namespace
}  // namespace rp::test
