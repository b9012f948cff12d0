/*
 * Checks how a picture is cut down to its visible part: finding the bounds, copying the region and
 * testing for opacity. The pictures are clear except for one painted rectangle, so the expected
 * results can be read from its coordinates.
 */
#include "engine/render/image_trim.h"

#include <gtest/gtest.h>

namespace rp {
namespace {

// A w x h picture, transparent but for the pixels of `painted` (alpha `a`).
Image Picture(int w, int h, RectI painted, uint8_t a = 255) {
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 0)};
  for (int y = painted.y; y < painted.y + painted.h; ++y)
    for (int x = painted.x; x < painted.x + painted.w; ++x) {
      uint8_t* p = image.rgba.data() + (size_t(y) * size_t(w) + size_t(x)) * 4;
      // Red and green hold the pixel's own x and y, so a cropped picture shows where each pixel
      // came from. This works for coordinates up to 255.
      p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 7, p[3] = a;
    }
  return image;
}

TEST(ImageTrim, KeepsTheVisiblePixelsWithATransparentBorderInsideThePicture) {
  struct Case {
    const char* what;
    RectI painted;
    RectI expected;
  };
  const Case cases[] = {
      {"in the middle", {30, 10, 20, 5}, {29, 9, 22, 7}},
      {"touching the top-left corner", {0, 0, 4, 4}, {0, 0, 5, 5}},
      {"touching the bottom-right corner", {96, 56, 4, 4}, {95, 55, 5, 5}},
      {"everything", {0, 0, 100, 60}, {0, 0, 100, 60}},
      {"one faint pixel", {50, 30, 1, 1}, {49, 29, 3, 3}},
  };
  // Alpha 1 is the faintest visible value and must still count. One pixel is added on each side,
  // so x 30 and width 20 become 29 and 22; at the picture's edge there is no room, and 0 and 4
  // become 0 and 5.
  for (const Case& c : cases) EXPECT_EQ(TrimmedBounds(Picture(100, 60, c.painted, 1)), c.expected) << c.what;
  EXPECT_EQ(TrimmedBounds(Picture(100, 60, {})), (RectI{0, 0, 1, 1})) << "nothing visible: one pixel";
  // The last argument is the border width; 0 gives the bare painted rectangle.
  EXPECT_EQ(TrimmedBounds(Picture(100, 60, {30, 10, 20, 5}), 0), (RectI{30, 10, 20, 5}));
}

TEST(ImageTrim, CropCopiesTheRegionAndOpacityIsTested) {
  const Image whole = Picture(10, 8, {2, 3, 4, 2});
  const Image part = Crop(whole, {2, 3, 4, 2});
  ASSERT_EQ(part.width, 4);
  ASSERT_EQ(part.height, 2);
  EXPECT_EQ(part.rgba[0], 2);                   // x of the first kept pixel
  EXPECT_EQ(part.rgba[1], 3);                   // its y
  // Column 3 of the part was column 2 + 3 = 5 of the whole.
  EXPECT_EQ(part.rgba[(1 * 4 + 3) * 4 + 0], 5);  // the last one's x
  EXPECT_TRUE(FullyOpaque(part));
  EXPECT_FALSE(FullyOpaque(whole));
  // A single step below 255 is already not opaque.
  EXPECT_FALSE(FullyOpaque(Crop(Picture(10, 8, {2, 3, 4, 2}, 254), {2, 3, 4, 2})));

  const AlphaView alpha = AlphaView::Of(whole);
  EXPECT_EQ(alpha.At(2, 3), 255);
  EXPECT_EQ(alpha.At(1, 3), 0);
  EXPECT_TRUE(AlphaView::Of(Image{}).empty());
}

}  // namespace
}  // namespace rp
