/*
 * Renders a small UI screen without a window and checks the colours of chosen pixels. The fixture
 * owns a headless engine with a renderer, and its helpers add anchored elements, images and text
 * to the scene. The test builds the whole screen first, captures one frame and then samples it
 * through Frame::At, so changes made after the capture would not show in the checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace rp {
namespace {

Color Hex(const char* hex) {
  Color c;
  EXPECT_TRUE(Color::FromHex(hex, &c)) << hex;
  return c;
}

// A filled disc, for the round timer.
std::shared_ptr<Sprite> Disc(int size) {
  Image image;
  image.width = image.height = size;
  // The pixels start opaque white, so the image's own colour can tint the disc. Only alpha is then
  // shaped: it is the distance from the pixel centre to the rim, clamped to 0..1, which gives a
  // soft edge one pixel wide. At size 128 a middle pixel gets 255 and a corner gets 0.
  image.rgba.assign(size_t(size) * size * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
      float edge = size / 2.0f - std::sqrt(dx * dx + dy * dy);
      image.rgba[size_t(y * size + x) * 4 + 3] = uint8_t(std::lround(std::clamp(edge, 0.0f, 1.0f) * 255));
    }
  return Sprite::FromImage(std::move(image), "disc");
}

struct Frame {
  Image image;
  // The colour at a screen point (origin bottom-left).
  Color At(Vec2 screen) const {
    // Image rows run from the top down, so y is flipped: in a 960 high frame, screen y 900 is row
    // 59. The point must lie inside the image, as the index is not checked.
    int x = int(screen.x), y = image.height - 1 - int(screen.y);
    const uint8_t* p = &image.rgba[size_t(y * image.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

void ExpectColour(Color actual, Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
  EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
  EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

class UiRender : public ::testing::Test {
 protected:
  UiRender() : engine_(Config()) {}
  // Static, because it runs in the constructor's initialiser list before engine_ exists.
  static EngineConfig Config() {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.createRenderer = true;
    cfg.windowSize = {540, 960};
    return cfg;
  }
  RectTransform& Add(const char* name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    GameObject* go = engine_.scene().CreateObject(name, &parent);
    auto& rt = RectTransform::Of(*go);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }
  UiImage* AddImage(const char* name, Transform& parent, Vec2 position, Vec2 size, const char* colour) {
    // Both anchors sit at the parent's centre, so the position is an offset from that centre in
    // canvas units.
    auto* image = Add(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size).gameObject().AddComponent<UiImage>();
    image->color = Hex(colour);
    return image;
  }
  Text* AddText(const char* name, Transform& parent, Vec2 position, Vec2 size, const char* words, float fontSize,
                const char* colour) {
    auto* text = Add(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size).gameObject().AddComponent<Text>();
    text->text = words;
    text->fontSize = fontSize;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Hex(colour);
    return text;
  }

  Engine engine_;
};

TEST_F(UiRender, SalonButtonReadsWell) {
  ASSERT_NE(engine_.renderer(), nullptr);
  GameObject* root = engine_.scene().CreateObject("Canvas");
  root->AddComponent<CanvasScaler>();
  root->AddComponent<Canvas>();
  Transform& canvas = root->transform();

  // Stretched anchors with a zero size delta cover the whole canvas. It is created first, and the
  // later siblings are expected to draw over it.
  Add("Background", canvas, {0, 0}, {1, 1}, {}, {}).gameObject().AddComponent<UiImage>()->color = Hex("#FFF4E6");
  AddText("Title", canvas, {0, 620}, {1000, 160}, "Rouge Parlor", 96, "#D9577A");
  UiImage* disc = AddImage("Timer", canvas, {0, 300}, {200, 200}, "#E8B85C");
  disc->sprite = Disc(128);
  disc->type = ImageType::Filled;
  disc->fillMethod = FillMethod::Radial360;
  disc->fillOrigin = 2;  // from the top, clockwise
  // 0.7 of a turn is 252 degrees clockwise from the top. The sample to the upper right lies at 45
  // degrees and is filled, the one to the upper left lies at 315 and is not.
  disc->fillAmount = 0.7f;

  UiImage* plate = AddImage("Play", canvas, {0, 0}, {640, 180}, "#F4A7B9");
  plate->gameObject().AddComponent<Button>();
  Text* label = AddText("Label", plate->transform(), {0, 0}, {600, 160}, "Trang điểm", 72, "#4A2E3A");

  UiImage* track = AddImage("Progress", canvas, {0, -400}, {700, 40}, "#D8C8F0");
  UiImage* fill = AddImage("Fill", track->transform(), {0, 0}, {700, 40}, "#BFE8DC");
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  // The bar covers screen x 95..445, and 0.6 of its 350 pixels ends the fill at x 305, between the
  // two sampled points.
  fill->fillAmount = 0.6f;
  Text* reward = AddText("Reward", canvas, {0, -600}, {900, 120}, "Nhận <b>50</b> <color=#E8B85C>xu</color>", 64, "#4A2E3A");
  reward->fontStyle = FontStyle::Normal;

  Frame frame;
  ASSERT_TRUE(engine_.renderer()->Capture(frame.image));
  std::string png = ::testing::TempDir() + "ui_salon_button.png";
  EXPECT_EQ(SavePng(frame.image, png), "");

  // Screen pixels: the canvas centre is (270, 480) and a canvas unit is half a pixel.
  ExpectColour(frame.At({20, 900}), Hex("#FFF4E6"), "background");
  // The plate covers x 110..430, so x 125 is just inside its left edge and relies on the centred
  // text being too short to reach it.
  ExpectColour(frame.At({125, 480}), Hex("#F4A7B9"), "button plate beside the label");
  ExpectColour(frame.At({150, 280}), Hex("#BFE8DC"), "filled part of the bar");
  ExpectColour(frame.At({400, 280}), Hex("#D8C8F0"), "empty part of the bar");
  ExpectColour(frame.At({270 + 21, 630 + 21}), Hex("#E8B85C"), "timer, upper right");
  ExpectColour(frame.At({270 - 21, 630 + 21}), Hex("#FFF4E6"), "timer, upper left not yet filled");

  // The label is dark ink on rose, centred on the button.
  Vec2i px = label->textureSize();
  ASSERT_GT(px.x, 100);
  int inked = 0;
  const Color ink = Hex("#4A2E3A");
  for (int x = 270 - px.x / 2; x < 270 + px.x / 2; ++x)
    for (int y = 480 - px.y / 2; y < 480 + px.y / 2; ++y) {
      Color c = frame.At({float(x), float(y)});
      // The tolerance, about 20 of 255 levels a channel, accepts slightly blended pixels but not
      // the rose plate.
      if (std::fabs(c.r - ink.r) < 0.08f && std::fabs(c.g - ink.g) < 0.08f && std::fabs(c.b - ink.b) < 0.08f) ++inked;
    }
  // More than a tenth of the texture's area must be ink, so a blank or barely drawn label fails.
  EXPECT_GT(inked, px.x * px.y / 10);
}

}  // namespace
}  // namespace rp
