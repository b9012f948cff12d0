#include "engine/render/content_clip.h"

#include <gtest/gtest.h>

#include "engine/render/covered_area.h"
#include "engine/render/sprite.h"

namespace rp {
namespace {

// A 100x50 canvas whose pixels are the 20x10 rectangle at (40, 5).
std::shared_ptr<Sprite> Trimmed() {
  LoadedPicture p;
  p.canvas = {100, 50};
  p.content = {40, 5, 20, 10};
  p.pixels = Image{20, 10, std::vector<uint8_t>(20 * 10 * 4, 255)};
  return Sprite::FromPicture(std::move(p), "trimmed");
}

std::vector<Vertex> CanvasQuad(float w, float h) {
  // Output pixels: the canvas drawn at twice its size, texture rows from the top.
  return {{{0, 0}, Color::White(), {0, 0}}, {{w, 0}, Color::White(), {1, 0}}, {{w, h}, Color::White(), {1, 1}},
          {{0, h}, Color::White(), {0, 1}}};
}

TEST(ContentClip, AQuadOverTheCanvasIsCutToTheContent) {
  auto sprite = Trimmed();
  std::vector<Vertex> v = CanvasQuad(200, 100);
  std::vector<int> indices = {0, 1, 2, 0, 2, 3};
  ClipToContent(*sprite, v, indices);
  ASSERT_FALSE(indices.empty());
  // The content's 20x10 pixels, drawn twice as large, at (80, 10).
  EXPECT_NEAR(CoveredArea(v, indices, {0, 0, 1000, 1000}), 40 * 20, 1e-2);
  for (const Vertex& p : v) {
    EXPECT_GE(p.position.x, 80 - 1e-3f);
    EXPECT_LE(p.position.x, 120 + 1e-3f);
    EXPECT_GE(p.position.y, 10 - 1e-3f);
    EXPECT_LE(p.position.y, 30 + 1e-3f);
    EXPECT_GE(p.uv.x, 0);
    EXPECT_LE(p.uv.x, 1);
    // The content texture's coordinates follow the position.
    EXPECT_NEAR(p.uv.x, (p.position.x - 80) / 40, 1e-4f);
    EXPECT_NEAR(p.uv.y, (p.position.y - 10) / 20, 1e-4f);
  }
}

TEST(ContentClip, PartsOffTheContentVanishAndWholePicturesStayAsTheyAre) {
  auto sprite = Trimmed();
  // The left third of the canvas misses the content entirely.
  std::vector<Vertex> left = CanvasQuad(200, 100);
  for (Vertex& p : left) p.uv.x *= 0.3f, p.position.x *= 0.3f;
  std::vector<int> indices = {0, 1, 2, 0, 2, 3};
  ClipToContent(*sprite, left, indices);
  EXPECT_TRUE(indices.empty());

  auto whole = Sprite::FromImage(Image{4, 4, std::vector<uint8_t>(64, 255)}, "whole");
  std::vector<Vertex> v = CanvasQuad(200, 100);
  std::vector<int> same = {0, 1, 2, 0, 2, 3};
  ClipToContent(*whole, v, same);
  EXPECT_EQ(same.size(), 6u);
  EXPECT_EQ(v.size(), 4u);
}

}  // namespace
}  // namespace rp
