// Sprite masks drawn offscreen and read back (suites named *Display need a renderer).
#include "engine/render/sprite_mask.h"

#include <vector>

#include "render_test_scene.h"

namespace rp::test {
namespace {

class SpriteMaskDisplay : public DrawingScene {
 protected:
  // A red square over the middle of the output (x, y 50..150) and an opaque 50x50 mask over
  // its top-right quarter (x 100..150, y 50..100).
  void SetUp() override {
    DrawingScene::SetUp();
    square = AddSprite("Square", SolidSprite(100, 100, kRed), {0, 0, 0});
    GameObject* go = engine.scene().CreateObject("Mask");
    go->transform().SetPosition({0.25f, 0.25f, 0});
    mask = go->AddComponent<SpriteMask>();
    mask->sprite = SolidSprite(50, 50, {255, 255, 255, 255});
  }
  static constexpr int kInsideX = 125, kInsideY = 75;
  static constexpr int kOutsideX = 75, kOutsideY = 125;

  SpriteRenderer* square = nullptr;
  SpriteMask* mask = nullptr;
};

TEST_F(SpriteMaskDisplay, InsideShowsOnlyUnderTheMaskAndOutsideTheRest) {
  struct Case {
    MaskInteraction mode;
    Rgba inside, outside;
  } cases[] = {
      {MaskInteraction::None, kRed, kRed},
      {MaskInteraction::VisibleInsideMask, kRed, kBlack},
      {MaskInteraction::VisibleOutsideMask, kBlack, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    square->maskInteraction = c.mode;
    Image frame = Frame();
    EXPECT_TRUE(PixelAt(frame, kInsideX, kInsideY).Near(c.inside)) << PixelAt(frame, kInsideX, kInsideY);
    EXPECT_TRUE(PixelAt(frame, kOutsideX, kOutsideY).Near(c.outside)) << PixelAt(frame, kOutsideX, kOutsideY);
    // The mask itself is never drawn, and nothing leaks outside the square.
    EXPECT_TRUE(PixelAt(frame, 175, 75).Near(kBlack));
    EXPECT_TRUE(PixelAt(frame, 25, 25).Near(kBlack));
  }
}

TEST_F(SpriteMaskDisplay, ASquareShownThroughMasksCoveringPartsOfItCostsTheMasksArea) {
  // Masks of 50x50 output pixels, given by their top-left corner; the square spans 50..150.
  // `worked`: the area of the box around where the masks meet the square.
  struct Case {
    const char* what;
    std::vector<Vec2i> masks;
    double worked;
  } cases[] = {
      {"its top-right quarter", {{100, 50}}, 2500},
      {"two opposite quarters", {{100, 50}, {50, 100}}, 10000},
      {"half over its right edge", {{125, 75}}, 1250},
      {"none of it", {{0, 0}}, 0},
  };
  engine.scene().Destroy(&mask->gameObject());
  square->maskInteraction = MaskInteraction::VisibleInsideMask;
  // Drawn after the square, unmasked, over the output's bottom-right corner (150..200).
  AddSprite("After", SolidSprite(50, 50, kBlue), {0.75f, -0.75f, 0})->sortingOrder = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GameObject*> made;
    for (Vec2i at : c.masks) {
      GameObject* go = engine.scene().CreateObject("Mask");
      go->transform().SetPosition({float(at.x + 25 - 100) / 100, float(100 - at.y - 25) / 100, 0});
      go->AddComponent<SpriteMask>()->sprite = SolidSprite(50, 50, {255, 255, 255, 255});
      made.push_back(go);
    }
    engine.Tick(0);
    Frame();  // the next frame also cleans the coverage this one left
    const Image frame = Frame();
    auto expected = [&](int x, int y) {
      if (x >= 150 && y >= 150) return kBlue;
      if (x < 50 || x >= 150 || y < 50 || y >= 150) return kBlack;
      for (Vec2i at : c.masks)
        if (x >= at.x && x < at.x + 50 && y >= at.y && y < at.y + 50) return kRed;
      return kBlack;
    };
    // Every pixel (away from the edges, which all fall on multiples of 25).
    for (int y = 2; y < 200; y += 5)
      for (int x = 2; x < 200; x += 5)
        ASSERT_TRUE(PixelAt(frame, x, y).Near(expected(x, y))) << x << "," << y << ": " << PixelAt(frame, x, y);
    // Beyond the clear, the masks (drawn, and cleaned the next frame) and the sprite after
    // it, the square costs four times the box where the masks meet it, not four times its
    // own 100x100.
    const double masks = 2 * 2500.0 * double(c.masks.size());
    EXPECT_NEAR(engine.renderer()->backend().frameStats().pixelsFilled - 200.0 * 200 - masks - 2500, 4 * c.worked, 1);
    for (GameObject* go : made) engine.scene().Destroy(go);
    engine.Tick(0);
  }
}

TEST_F(SpriteMaskDisplay, MaskedSpritesOfOneRunBlendOneAfterAnother) {
  // A half-strength mask over the whole output; half-transparent red, then blue over the
  // red's middle, then an opaque green square apart from both, all shown inside it.
  mask->transform().SetPosition({0, 0, 0});
  mask->sprite = SolidSprite(200, 200, {255, 255, 255, 128});
  square->color = {1, 1, 1, 0.5f};
  SpriteRenderer* blue = AddSprite("Blue", SolidSprite(40, 40, kBlue), {0, 0, 0});
  blue->color = {1, 1, 1, 0.5f};
  blue->sortingOrder = 1;
  SpriteRenderer* green = AddSprite("Green", SolidSprite(20, 20, kGreen), {-0.8f, 0.8f, 0});
  green->sortingOrder = 2;
  for (SpriteRenderer* r : {square, blue, green}) r->maskInteraction = MaskInteraction::VisibleInsideMask;
  const Image frame = Frame();
  // Each lands at a quarter (half of half) over what is under it: red 64, then blue 64
  // over three quarters of that red; green at half.
  EXPECT_TRUE(PixelAt(frame, 60, 60).Near({64, 0, 0, 255})) << PixelAt(frame, 60, 60);
  EXPECT_TRUE(PixelAt(frame, 100, 100).Near({48, 0, 64, 255})) << PixelAt(frame, 100, 100);
  EXPECT_TRUE(PixelAt(frame, 20, 20).Near({0, 128, 0, 255})) << PixelAt(frame, 20, 20);
  EXPECT_TRUE(PixelAt(frame, 180, 20).Near(kBlack)) << PixelAt(frame, 180, 20);
}

TEST_F(SpriteMaskDisplay, MaskedSpritesKeepTheirOrderAmongUnmaskedOnes) {
  // Green below, masked red in the middle, blue above its right half.
  SpriteRenderer* below = AddSprite("Below", SolidSprite(200, 200, kGreen), {0, 0, 0});
  below->sortingOrder = -1;
  square->maskInteraction = MaskInteraction::VisibleInsideMask;
  SpriteRenderer* above = AddSprite("Above", SolidSprite(20, 20, kBlue), {0.4f, 0.4f, 0});
  above->sortingOrder = 1;
  Image frame = Frame();
  EXPECT_TRUE(PixelAt(frame, kInsideX, kInsideY).Near(kRed));
  EXPECT_TRUE(PixelAt(frame, kOutsideX, kOutsideY).Near(kGreen));
  EXPECT_TRUE(PixelAt(frame, 140, 60).Near(kBlue));
}

TEST_F(SpriteMaskDisplay, TranslucentMaskedSpritesBlendAsUnmaskedOnesDo) {
  square->color = {1, 1, 1, 0.5f};
  square->maskInteraction = MaskInteraction::VisibleInsideMask;
  Rgba masked = PixelAt(Frame(), kInsideX, kInsideY);
  square->maskInteraction = MaskInteraction::None;
  Rgba plain = PixelAt(Frame(), kInsideX, kInsideY);
  EXPECT_TRUE(masked.Near(plain, 2)) << masked << " vs " << plain;
  EXPECT_TRUE(plain.Near({128, 0, 0, 255}, 4)) << plain;
}

TEST_F(SpriteMaskDisplay, CustomRangeActsOnlyBetweenBackAndFront) {
  mask->isCustomRangeActive = true;
  mask->back = {SortingLayers::IndexOf("Default"), 0};
  mask->front = {SortingLayers::IndexOf("Default"), 5};
  square->maskInteraction = MaskInteraction::VisibleInsideMask;
  struct Case {
    int order;
    Rgba inside, outside;
  } cases[] = {
      {3, kRed, kBlack},    // within (0, 5]: masked
      {5, kRed, kBlack},    // front is inclusive
      {0, kBlack, kBlack},  // back is exclusive: no mask acts, so inside-only shows nothing
      {9, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    square->sortingOrder = c.order;
    Image frame = Frame();
    EXPECT_TRUE(PixelAt(frame, kInsideX, kInsideY).Near(c.inside));
    EXPECT_TRUE(PixelAt(frame, kOutsideX, kOutsideY).Near(c.outside));
  }
  square->maskInteraction = MaskInteraction::VisibleOutsideMask;
  square->sortingOrder = 9;
  EXPECT_TRUE(PixelAt(Frame(), kInsideX, kInsideY).Near(kRed));
}

TEST_F(SpriteMaskDisplay, MovingTheMaskMovesTheRevealedArea) {
  square->maskInteraction = MaskInteraction::VisibleInsideMask;
  EXPECT_TRUE(PixelAt(Frame(), kInsideX, kInsideY).Near(kRed));
  mask->transform().SetPosition({-0.25f, -0.25f, 0});
  Image frame = Frame();
  EXPECT_TRUE(PixelAt(frame, kInsideX, kInsideY).Near(kBlack));
  EXPECT_TRUE(PixelAt(frame, kOutsideX, kOutsideY).Near(kRed));
}

}  // namespace
}  // namespace rp::test
