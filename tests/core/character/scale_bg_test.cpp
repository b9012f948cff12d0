/*
 * Checks that a background is scaled evenly until it covers the view, cropping what sticks out.
 * CoverScale takes the larger of the width and height ratios. The component applies it to the
 * sprite and the camera view when isSprite is set, and otherwise to the image's native size and
 * the UI root. The work happens on waking, or at the end of the frame when delay is set.
 */
#include "core/character/scale_bg.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {
namespace {

std::shared_ptr<Sprite> PictureOf(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  // Four bytes per pixel, all 255; the scaling depends on the dimensions and not on the content.
  image.rgba.assign(size_t(w) * size_t(h) * 4, 255);
  return Sprite::FromImage(std::move(image), "bg");
}

TEST(ScaleBG, CoverIsTheLargerOfTheTwoRatios) {
  struct Case {
    Vec2 view, picture;
    float scale;
  };
  // For a {9, 8} picture in a {9, 16} view the ratios are 1 and 2, and scaling by 2 fills the
  // height. A picture with no width would mean a division by zero, so its scale is 1 instead.
  const std::vector<Case> cases = {
      {{9, 16}, {9, 16}, 1},     // same shape
      {{9, 16}, {16, 16}, 1},    // wider picture: the height decides, the sides are cropped
      {{9, 16}, {9, 8}, 2},      // flatter picture: the height decides
      {{12, 16}, {3, 8}, 4},     // narrower picture: the width decides
      {{9, 16}, {0, 16}, 1},     // no area: left alone
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ScaleBG::CoverScale(c.view, c.picture), c.scale) << c.picture.x;
}

TEST(ScaleBG, ASpriteBackgroundCoversTheCameraView) {
  Engine engine;  // 540 x 960
  Camera* camera = engine.scene().CreateObject("Main Camera")->AddComponent<Camera>();
  camera->orthographicSize = 8;  // the view is 9 x 16 units
  Scene& scene = engine.scene();
  scene.BeginBatch();
  GameObject* bg = scene.CreateObject("Background");
  bg->transform().SetLocalScale({3, 3, 3});  // reset before measuring
  bg->AddComponent<SpriteRenderer>()->sprite = PictureOf(600, 800);  // 6 x 8 units
  bg->AddComponent<ScaleBG>()->isSprite = true;
  scene.EndBatch();
  // The width needs 9 / 6 = 1.5 and the height 2, so 2 wins, and the scale of 3 set above leaves
  // no trace.
  EXPECT_FLOAT_EQ(bg->transform().localScale().x, 2);  // the height: 16 / 8
  EXPECT_FLOAT_EQ(bg->transform().localScale().y, 2);
}

TEST(ScaleBG, AUiBackgroundCoversTheUiRoot) {
  Engine engine;  // 540 x 960, no scaler: the root is 540 x 960 canvas units
  Scene& scene = engine.scene();
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  scene.BeginBatch();
  GameObject* bg = scene.CreateObject("Background", &canvas->transform());
  RectTransform::Of(*bg);
  bg->AddComponent<UiImage>()->sprite = PictureOf(270, 240);
  // isSprite is left unset, which selects the UI image and the root instead of the camera.
  bg->AddComponent<ScaleBG>();
  scene.EndBatch();
  EXPECT_FLOAT_EQ(bg->GetComponent<RectTransform>()->sizeDelta().x, 270);  // native size
  EXPECT_FLOAT_EQ(bg->transform().localScale().x, 4);  // 960 / 240 beats 540 / 270
}

TEST(ScaleBG, ADelayedBackgroundWaitsForTheEndOfTheFrame) {
  Engine engine;
  engine.scene().CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 8;
  Scene& scene = engine.scene();
  scene.BeginBatch();
  GameObject* bg = scene.CreateObject("Background");
  bg->AddComponent<SpriteRenderer>()->sprite = PictureOf(600, 800);
  ScaleBG* scale = bg->AddComponent<ScaleBG>();
  scale->isSprite = true;
  scale->delay = true;
  scene.EndBatch();
  // The batch has ended, yet the scale is untouched until the first frame completes.
  EXPECT_FLOAT_EQ(bg->transform().localScale().x, 1);
  engine.Tick(0.016f);
  EXPECT_FLOAT_EQ(bg->transform().localScale().x, 2);
}

}  // namespace
}  // namespace rp
