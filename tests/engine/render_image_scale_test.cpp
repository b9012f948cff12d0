#include "engine/render/image_scale.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

namespace rp {
namespace {

Image Filled(int w, int h, std::initializer_list<std::array<uint8_t, 4>> pixels) {
  Image image{w, h, {}};
  for (const auto& p : pixels) image.rgba.insert(image.rgba.end(), p.begin(), p.end());
  return image;
}

const uint8_t* Pixel(const Image& image, int x, int y) {
  return &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
}

TEST(ImageScale, HalvingAveragesByAlphaSoEdgesKeepTheirColour) {
  // One opaque red pixel among three clear black ones: the half-size pixel is red at a
  // quarter of the alpha, not a dark red.
  const Image edge = Filled(2, 2, {{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
  const Image half = Halved(edge);
  ASSERT_EQ(half.width, 1);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(Pixel(half, 0, 0)[0], 255);
  EXPECT_EQ(Pixel(half, 0, 0)[3], 64);

  const Image grey = Filled(2, 2, {{0, 0, 0, 255}, {200, 200, 200, 255}, {100, 100, 100, 255}, {100, 100, 100, 255}});
  EXPECT_EQ(Pixel(Halved(grey), 0, 0)[1], 100);
  EXPECT_EQ(Pixel(Halved(grey), 0, 0)[3], 255);
}

TEST(ImageScale, OddSizesRoundUpAndClearPixelsNextToVisibleOnesTakeTheirColour) {
  // 3x1: a blue pixel pair, then a clear one on its own at the odd edge.
  const Image row = Filled(3, 1, {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}});
  const Image half = Halved(row);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(Pixel(half, 0, 0)[2], 255);
  EXPECT_EQ(Pixel(half, 1, 0)[3], 0) << "still clear";
  EXPECT_EQ(Pixel(half, 1, 0)[2], 255) << "but blue, so smooth sampling does not darken the edge";
  EXPECT_TRUE(Halved(Image{}).rgba.empty());
}

}  // namespace
}  // namespace rp
