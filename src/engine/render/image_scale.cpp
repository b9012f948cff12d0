/*
 * Shrinks an RGBA picture to half size with a 2x2 box filter. Halved computes each output pixel
 * from its block, with short paths for clear and opaque blocks, then runs BleedIntoClear over the
 * result to prepare it for smooth sampling. The input is left unchanged.
 */
#include "engine/render/image_scale.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace rp {

namespace {

// Smooth sampling mixes a visible pixel with its see-through neighbours; given the colour
// of black they would darken its edge, so each see-through pixel next to visible ones
// takes their mean colour (its alpha stays 0).
void BleedIntoClear(Image& image) {
  const int w = image.width, h = image.height;
  bool anyClear = false;
  for (size_t i = 3; i < image.rgba.size() && !anyClear; i += 4) anyClear = image.rgba[i] == 0;
  if (!anyClear) return;
  const std::vector<uint8_t> src = image.rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &image.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      if (p[3] != 0) continue;
      unsigned r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const uint8_t* q = &src[(size_t(ny) * size_t(w) + size_t(nx)) * 4];
          // Clear neighbours do not count as sources, even ones already filled, so colour spreads
          // by one pixel only.
          if (q[3] == 0) continue;
          r += q[0], g += q[1], b += q[2], ++n;
        }
      if (n == 0) continue;
      p[0] = uint8_t(r / n), p[1] = uint8_t(g / n), p[2] = uint8_t(b / n);
    }
}

}  // namespace

Image Halved(const Image& image) {
  Image out;
  if (image.width <= 0 || image.height <= 0) return out;
  out.width = (image.width + 1) / 2;
  out.height = (image.height + 1) / 2;
  out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
  const auto at = [&](int x, int y) { return &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4]; };
  for (int y = 0; y < out.height; ++y) {
    // On an odd height the last row has no partner and is counted twice: height 5 gives 3 rows,
    // and row 2 reads source row 4 for both y0 and y1.
    const int y0 = 2 * y, y1 = std::min(2 * y + 1, image.height - 1);
    uint8_t* dst = &out.rgba[size_t(y) * size_t(out.width) * 4];
    for (int x = 0; x < out.width; ++x, dst += 4) {
      const int x0 = 2 * x, x1 = std::min(2 * x + 1, image.width - 1);
      const uint8_t* quad[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
      const unsigned alpha = unsigned(quad[0][3]) + quad[1][3] + quad[2][3] + quad[3][3];
      // Must come before the weighted mean, which divides by alpha.
      if (alpha == 0) {
        dst[0] = dst[1] = dst[2] = dst[3] = 0;
        continue;
      }
      if (alpha == 4 * 255) {  // opaque (most of most pictures): a plain mean
        for (int c = 0; c < 3; ++c) dst[c] = uint8_t((unsigned(quad[0][c]) + quad[1][c] + quad[2][c] + quad[3][c] + 2) / 4);
        dst[3] = 255;
        continue;
      }
      // One opaque pixel with red 200 beside three clear ones: r = 200 * 255 = 51000 and alpha =
      // 255, so red stays 200 while the output alpha becomes (255 + 2) / 4 = 64.
      unsigned r = 0, g = 0, b = 0;
      for (const uint8_t* p : quad) {
        r += unsigned(p[0]) * p[3];
        g += unsigned(p[1]) * p[3];
        b += unsigned(p[2]) * p[3];
      }
      dst[0] = uint8_t((r + alpha / 2) / alpha);
      dst[1] = uint8_t((g + alpha / 2) / alpha);
      dst[2] = uint8_t((b + alpha / 2) / alpha);
      // A sum of 1 rounds down to alpha 0, and BleedIntoClear then treats that pixel as clear.
      dst[3] = uint8_t((alpha + 2) / 4);
    }
  }
  BleedIntoClear(out);
  return out;
}

}  // namespace rp
