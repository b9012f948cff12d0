#pragma once
// ScratchBrush: one brush print at mask resolution. The brush picture's alpha is scaled to
// texels once per paint pass, so every print is a plain loop over its own rectangle. A
// print is centred on the brush picture's canvas centre, which a trimmed brush keeps.
#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/render/image_trim.h"
#include "engine/render/render_backend.h"

namespace rp {

class Sprite;

class ScratchBrush {
 public:
  ScratchBrush() = default;
  // The alpha of `image` scaled by `texelsPerPixel` on each axis (nearest sample); at least
  // one texel a side. An empty image gives an empty brush, which prints nothing.
  static ScratchBrush FromImage(const Image& image, Vec2 texelsPerPixel);
  // The same from an alpha view whose print centre is `centre` (pixels of the view; the
  // middle of the view for FromImage).
  static ScratchBrush FromAlpha(AlphaView alpha, Vec2 texelsPerPixel, Vec2 centre);
  // The brush sprite's content, centred on its canvas centre.
  static ScratchBrush FromSprite(const Sprite& brush, Vec2 texelsPerPixel);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Where the print's centre lies, in texels from its top-left corner.
  Vec2 centre() const { return centre_; }
  // Row `y` of the print's alpha (0..255), `width()` values, rows from the top.
  const uint8_t* row(int y) const { return alpha_.data() + size_t(y) * size_t(width_); }

 private:
  int width_ = 0, height_ = 0;
  Vec2 centre_;
  std::vector<uint8_t> alpha_;
};

}  // namespace rp
