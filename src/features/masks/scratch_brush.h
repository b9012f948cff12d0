#pragma once
// ScratchBrush: one brush print at mask resolution. The brush picture's alpha is scaled to
// texels once per paint pass, so every print is a plain loop over its own rectangle.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

class ScratchBrush {
 public:
  ScratchBrush() = default;
  // The alpha of `image` scaled by `texelsPerPixel` on each axis (nearest sample); at least
  // one texel a side. An empty image gives an empty brush, which prints nothing.
  static ScratchBrush FromImage(const Image& image, Vec2 texelsPerPixel);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Row `y` of the print's alpha (0..255), `width()` values, rows from the top.
  const uint8_t* row(int y) const { return alpha_.data() + size_t(y) * size_t(width_); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> alpha_;
};

}  // namespace rp
