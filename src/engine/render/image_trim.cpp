/*
 * Scans a picture's alpha to find its visible rectangle, its opaque state and the state of its
 * square cells, and cuts rectangles out of it. TrimmedBounds and FullyOpaque go through
 * AlphaView::Of, which checks the size against the buffer; DrawnCells takes a view made by the
 * caller.
 */
#include "engine/render/image_trim.h"

#include <algorithm>
#include <cstring>

namespace rp {

// An image with no size or too small a buffer gives an empty view, so callers need to test only
// empty().
AlphaView AlphaView::Of(const Image& image) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4)
    return {};
  return {image.width, image.height, image.rgba.data() + 3, 4};
}

RectI TrimmedBounds(const Image& image, int border) {
  const AlphaView alpha = AlphaView::Of(image);
  if (alpha.empty()) return {};
  // The box starts inside out so that the first visible row sets all four sides; x1 still at -1
  // after the scan means nothing was visible.
  int x0 = alpha.width, y0 = alpha.height, x1 = -1, y1 = -1;
  for (int y = 0; y < alpha.height; ++y) {
    const uint8_t* row = alpha.data + size_t(y) * size_t(alpha.width) * 4;
    int first = -1, last = -1;
    for (int x = 0; x < alpha.width; ++x)
      if (row[size_t(x) * 4]) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    y0 = std::min(y0, y), y1 = y;
  }
  if (x1 < 0) return {0, 0, 1, 1};
  // Bounds are inclusive here: visible columns 0 to 9 with border 1 give x0 = 0 (clamped) and x1 =
  // 10, so the width is 11.
  x0 = std::max(x0 - border, 0), y0 = std::max(y0 - border, 0);
  x1 = std::min(x1 + border, alpha.width - 1), y1 = std::min(y1 + border, alpha.height - 1);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image Crop(const Image& image, RectI region) {
  Image out;
  out.width = region.w;
  out.height = region.h;
  out.rgba.resize(size_t(region.w) * size_t(region.h) * 4);
  for (int y = 0; y < region.h; ++y)
    std::memcpy(out.rgba.data() + size_t(y) * size_t(region.w) * 4,
                image.rgba.data() + (size_t(region.y + y) * size_t(image.width) + size_t(region.x)) * 4,
                size_t(region.w) * 4);
  return out;
}

std::string DrawnCells(const AlphaView& alpha, int cell) {
  std::string cells;
  if (alpha.empty() || cell <= 0) return cells;
  for (int cy = 0; cy < alpha.height; cy += cell) {
    // With cell 64, a height of 100 gives one row of cells 64 high and one 36 high.
    const int ch = std::min(cell, alpha.height - cy);
    for (int cx = 0; cx < alpha.width; cx += cell) {
      const int cw = std::min(cell, alpha.width - cx);
      bool visible = false, opaque = true;
      for (int y = cy; y < cy + ch; ++y)
        for (int x = cx; x < cx + cw; ++x) {
          const uint8_t a = alpha.At(x, y);
          visible = visible || a;
          opaque = opaque && a == 255;
        }
      cells += !visible ? '0' : opaque ? '2' : '1';
    }
  }
  return cells;
}

bool FullyOpaque(const Image& image) {
  const AlphaView alpha = AlphaView::Of(image);
  // Without this an empty picture would pass the loop and count as opaque.
  if (alpha.empty()) return false;
  const size_t n = size_t(alpha.width) * size_t(alpha.height);
  for (size_t i = 0; i < n; ++i)
    if (alpha.data[i * 4] != 255) return false;
  return true;
}

}  // namespace rp
