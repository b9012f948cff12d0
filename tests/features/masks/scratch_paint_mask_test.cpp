/*
 * Checks the mask that records how much of a picture has been painted, and the brush printed into
 * it. A picture's alpha first gives each texel a weight of 0 or 1, and a brush image is resampled
 * to the mask's texel size. Prints then raise or lower texels while the mask keeps a weighted
 * running sum, from which progress is read. Sum and progress are compared with exact equality, so
 * even a drift of one unit fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "features/masks/paint_mask.h"
#include "features/masks/scratch_brush.h"

namespace rp {
namespace {

// Builds a w by h picture whose colour bytes are all 200, so only alpha can influence a result.
// The alpha list holds one value per pixel in row order and must not be longer than w * h.
Image Picture(int w, int h, const std::vector<uint8_t>& alpha) {
  Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, 200)};
  for (size_t i = 0; i < alpha.size(); ++i) image.rgba[i * 4 + 3] = alpha[i];
  return image;
}

TEST(ScratchPaintMask, TheCutOffCountsTexelsByTheirPictureAlpha) {
  struct Case {
    const char* name;
    int w, h, downscale;
    std::vector<uint8_t> alpha;
    float cutOff;
    std::vector<uint8_t> weights;
    bool anyCounted;
  };
  // The threshold falls between two byte values: 0.33 * 255 = 84.15, so 84 is out and 85 is in. In
  // the coarse case the left texel averages 84, 86, 84, 86 to 85 and counts, while the right one
  // averages 0, 0, 0, 200 to 50 and does not, although one of its pixels is well above the
  // cut-off.
  const Case cases[] = {
      {"below the cut-off does not count, at or above does", 3, 1, 1, {84, 85, 255}, 0.33f, {0, 1, 1}, true},
      {"no cut-off counts the see-through parts too", 3, 1, 1, {0, 10, 255}, 0.0f, {1, 1, 1}, true},
      {"a coarse texel takes the mean of its pixels", 4, 2, 2, {84, 86, 0, 0, 84, 86, 0, 200}, 0.33f, {1, 0}, true},
      {"a picture with nothing opaque enough counts everything", 2, 1, 1, {0, 3}, 0.33f, {1, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The size is rounded up, so a picture that does not divide evenly by the downscale still has
    // its last pixels covered by a texel.
    PaintMask mask((c.w + c.downscale - 1) / c.downscale, (c.h + c.downscale - 1) / c.downscale);
    EXPECT_EQ(mask.CountFromAlpha(Picture(c.w, c.h, c.alpha), c.downscale, c.cutOff), c.anyCounted);
    EXPECT_EQ(std::vector<uint8_t>(mask.weights().begin(), mask.weights().end()), c.weights);
  }
}

TEST(ScratchPaintMask, BrushesScaleToMaskTexels) {
  Image brush{4, 2, std::vector<uint8_t>(4 * 2 * 4, 0)};
  for (int i = 0; i < 8; ++i) brush.rgba[size_t(i) * 4 + 3] = uint8_t(i * 10);
  // At half size, texel 0 has its centre at source position (1, 1), which is pixel 1 * 4 + 1 = 5
  // with alpha 50; texel 1 has its centre at (3, 1), pixel 7 with alpha 70.
  const ScratchBrush half = ScratchBrush::FromImage(brush, {0.5f, 0.5f});
  ASSERT_EQ(half.width(), 2);
  ASSERT_EQ(half.height(), 1);
  EXPECT_EQ(half.row(0)[0], 50);  // nearest sample: the pixel under each texel's centre
  EXPECT_EQ(half.row(0)[1], 70);
  const ScratchBrush wide = ScratchBrush::FromImage(brush, {2, 1});
  EXPECT_EQ(wide.width(), 8);
  EXPECT_EQ(wide.height(), 2);
  EXPECT_TRUE(ScratchBrush::FromImage(Image{}, {1, 1}).empty());
}

// The running sum must always equal a plain rescan of the mask, and a print must change
// nothing outside the rectangle it reports.
TEST(ScratchPaintMask, TheRunningSumMatchesARescanAfterRandomPrints) {
  // The fixed seed repeats the same sequence on each run, so the round and op printed by a failure
  // are enough to find it again.
  std::mt19937 rng(1234);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 20; ++round) {
    const int w = uniform(1, 60), h = uniform(1, 60);
    std::vector<uint8_t> alpha(size_t(w) * size_t(h));
    for (uint8_t& a : alpha) a = uint8_t(uniform(0, 255));
    const float cutOff = round % 3 == 0 ? 0.0f : 0.33f;
    PaintMask mask(w, h);
    mask.CountFromAlpha(Picture(w, h, alpha), 1, cutOff);
    std::vector<int> weight(alpha.size());
    int64_t counted = 0;
    // Works out the weights separately from the mask, with 85 as the lowest byte that reaches
    // 0.33. The inner assignment runs first, so each weight is stored and added to the count in
    // one step.
    for (size_t i = 0; i < alpha.size(); ++i) counted += weight[i] = cutOff == 0 || alpha[i] >= 85 ? 1 : 0;
    // Mirrors the mask's fallback: when no pixel reaches the cut-off, all of them count, which
    // also keeps the divisor of the progress above zero.
    if (counted == 0) {
      std::fill(weight.begin(), weight.end(), 1);
      counted = int64_t(weight.size());
    }
    for (int op = 0; op < 200; ++op) {
      const std::vector<uint8_t> before(mask.texels().begin(), mask.texels().end());
      // Of the 41 kinds, one fills, one clears, and the rest print, odd ones adding and even ones
      // subtracting.
      const int kind = uniform(0, 40);
      if (kind == 0) {
        mask.Fill();
      } else if (kind == 1) {
        mask.Clear();
      } else {
        const int bw = uniform(1, 24), bh = uniform(1, 24);
        Image brush{bw, bh, std::vector<uint8_t>(size_t(bw) * size_t(bh) * 4)};
        for (uint8_t& v : brush.rgba) v = uint8_t(uniform(0, 255));
        // Positions go in tenths of a texel up to 30 beyond each edge. With brushes of at most 24
        // texels this gives fractional placements, prints clipped by a border, and prints that
        // miss the mask altogether.
        const Vec2 at{float(uniform(-300, w * 10 + 300)) / 10, float(uniform(-300, h * 10 + 300)) / 10};
        const RectI changed = mask.Stamp(ScratchBrush::FromImage(brush, {1, 1}), at,
                                         kind % 2 ? PaintMask::Blend::Add : PaintMask::Blend::ReverseSubtract);
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            const bool inside = x >= changed.x && x < changed.x + changed.w && y >= changed.y && y < changed.y + changed.h;
            if (!inside) {
              ASSERT_EQ(mask.At(x, y), before[size_t(y) * size_t(w) + size_t(x)]) << "outside the print rect";
            }
          }
      }
      int64_t sum = 0;
      for (size_t i = 0; i < before.size(); ++i) sum += int64_t(mask.texels()[i]) * weight[i];
      ASSERT_EQ(mask.coveredSum(), sum) << "round " << round << " op " << op;
      ASSERT_EQ(mask.Progress(), float(double(sum) / (double(counted) * 255.0)));
    }
  }
}

TEST(ScratchPaintMask, CompletionIsExact) {
  PaintMask mask(37, 23);
  Image brush{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)};
  const ScratchBrush print = ScratchBrush::FromImage(brush, {1, 1});
  // Prints are centred on their position, so the offset of 4, half the brush, makes the first one
  // start at texel 0. Steps of 4 with an 8-wide brush overlap, so most texels are printed more
  // than once and must stop at 255 here, and at 0 in the subtracting pass, for the ends to be
  // exactly 1 and 0.
  for (int y = 0; y < 23; y += 4)
    for (int x = 0; x < 37; x += 4) mask.Stamp(print, {float(x) + 4, float(y) + 4}, PaintMask::Blend::Add);
  EXPECT_EQ(mask.Progress(), 1.0f);
  for (int y = 0; y < 23; y += 4)
    for (int x = 0; x < 37; x += 4) mask.Stamp(print, {float(x) + 4, float(y) + 4}, PaintMask::Blend::ReverseSubtract);
  EXPECT_EQ(mask.Progress(), 0.0f);
}

}  // namespace
}  // namespace rp
