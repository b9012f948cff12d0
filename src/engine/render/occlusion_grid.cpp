/*
 * Keeps one byte per output tile saying whether opaque content covers it. Reset sizes and clears
 * the grid, AddOpaqueCells maps tiles back into a picture's cells to mark them, and Hides looks
 * the marks up. Marks carry no depth and last until the next Reset, so a picture must be queried
 * after those in front of it are added and before those behind it.
 */
#include "engine/render/occlusion_grid.h"

#include <algorithm>
#include <cmath>

namespace rp {

void OcclusionGrid::Reset(Vec2i size) {
  // Rounded up: a width of 1080 gives 68 columns, the last one partly off the output.
  columns_ = (std::max(size.x, 0) + kTile - 1) / kTile;
  rows_ = (std::max(size.y, 0) + kTile - 1) / kTile;
  hidden_.assign(size_t(columns_) * size_t(rows_), 0);
}

bool OcclusionGrid::Hides(Rect r) const {
  // Every tile the rectangle reaches into: round outwards.
  const int x0 = std::max(0, int(std::floor(r.x / kTile))), y0 = std::max(0, int(std::floor(r.y / kTile)));
  const int x1 = std::min(columns_, int(std::ceil((r.x + r.w) / kTile)));
  const int y1 = std::min(rows_, int(std::ceil((r.y + r.h) / kTile)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!hidden_[size_t(y) * size_t(columns_) + size_t(x)]) return false;
  return true;
}

void OcclusionGrid::AddOpaqueCells(Rect output, bool mirrorX, bool mirrorY, Vec2i contentSize, int cell,
                                   const std::vector<uint8_t>& opaque, int columns) {
  if (output.w <= 0 || output.h <= 0 || contentSize.x <= 0 || contentSize.y <= 0 || cell <= 0 || columns <= 0) return;
  const int cellRows = int(opaque.size()) / columns;
  // Tiles wholly inside the picture's rectangle.
  const int tx0 = std::max(0, int(std::ceil(output.x / kTile))), ty0 = std::max(0, int(std::ceil(output.y / kTile)));
  // Rounded inwards, unlike Hides: a picture ending at x = 1080 stops at column 67 (exclusive),
  // because column 67 runs on to 1088.
  const int tx1 = std::min(columns_, int(std::floor((output.x + output.w) / kTile)));
  const int ty1 = std::min(rows_, int(std::floor((output.y + output.h) / kTile)));
  const float toContentX = float(contentSize.x) / output.w, toContentY = float(contentSize.y) / output.h;
  // The content pixels a span of output covers, one pixel wider on each side, where smooth
  // sampling reaches into the neighbours.
  auto cellsOf = [&](float from, float to, float origin, float scale, bool mirror, int size, int count, int& c0, int& c1) {
    float a = (from - origin) * scale, b = (to - origin) * scale;
    // Swapping as well as flipping keeps a <= b: in content 100 wide, 10 to 20 becomes 80 to 90.
    if (mirror) std::swap(a, b), a = float(size) - a, b = float(size) - b;
    // With cell 64 at scale 1, a tile from 64 to 80 widens to 63 to 81, so cells 0 and 1 must both
    // be opaque. The clamp only keeps the indices valid; the returned test decides whether the
    // tile may be marked.
    c0 = std::clamp(int(std::floor((a - 1) / float(cell))), 0, count - 1);
    c1 = std::clamp(int(std::floor((b + 1) / float(cell))), 0, count - 1);
    return a >= 1 && b <= float(size) - 1;  // within the content with room for the margin
  };
  for (int ty = ty0; ty < ty1; ++ty) {
    int r0 = 0, r1 = 0;
    if (!cellsOf(float(ty * kTile), float((ty + 1) * kTile), output.y, toContentY, mirrorY, contentSize.y, cellRows, r0, r1))
      continue;
    for (int tx = tx0; tx < tx1; ++tx) {
      int c0 = 0, c1 = 0;
      if (!cellsOf(float(tx * kTile), float((tx + 1) * kTile), output.x, toContentX, mirrorX, contentSize.x, columns, c0, c1))
        continue;
      // One cell that is not opaque rules the tile out for this picture, but a mark left by an
      // earlier picture stays.
      bool covered = true;
      for (int r = r0; r <= r1 && covered; ++r)
        for (int c = c0; c <= c1 && covered; ++c) covered = opaque[size_t(r) * size_t(columns) + size_t(c)] != 0;
      if (covered) hidden_[size_t(ty) * size_t(columns_) + size_t(tx)] = 1;
    }
  }
}

}  // namespace rp
