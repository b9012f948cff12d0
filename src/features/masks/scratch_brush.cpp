/*
 * Resamples a brush picture's alpha into a grid of mask texels. FromImage and FromSprite only work
 * out where the print's centre lies, and FromAlpha does the scaling for both.
 */
#include "features/masks/scratch_brush.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace rp {

ScratchBrush ScratchBrush::FromImage(const Image& image, Vec2 texelsPerPixel) {
  return FromAlpha(AlphaView::Of(image), texelsPerPixel, {float(image.width) * 0.5f, float(image.height) * 0.5f});
}

ScratchBrush ScratchBrush::FromSprite(const Sprite& brush, Vec2 texelsPerPixel) {
  const RectI c = brush.content();
  // The canvas centre is restated relative to the content's corner: a canvas 100 wide whose
  // content starts at x 30 gives 50 - 30 = 20. It need not be the content's middle.
  return FromAlpha(brush.alpha(), texelsPerPixel,
                   {float(brush.width()) * 0.5f - float(c.x), float(brush.height()) * 0.5f - float(c.y)});
}

ScratchBrush ScratchBrush::FromAlpha(AlphaView alpha, Vec2 texelsPerPixel, Vec2 centre) {
  ScratchBrush out;
  if (alpha.empty()) return out;
  // The sign is dropped, so a negative scale does not mirror the print, and the floor keeps a zero
  // scale positive.
  const float sx = std::max(std::fabs(texelsPerPixel.x), 1e-4f), sy = std::max(std::fabs(texelsPerPixel.y), 1e-4f);
  out.width_ = std::max(1, int(std::lround(float(alpha.width) * sx)));
  out.height_ = std::max(1, int(std::lround(float(alpha.height) * sy)));
  // Uses the rounded size rather than the raw scale, so the centre fits the real grid: 5 pixels at
  // 0.5 round to 3 texels, and a centre of 2.5 becomes 1.5, not 1.25.
  out.centre_ = {centre.x * float(out.width_) / float(alpha.width), centre.y * float(out.height_) / float(alpha.height)};
  out.alpha_.resize(size_t(out.width_) * size_t(out.height_));
  for (int y = 0; y < out.height_; ++y) {
    // Samples at the texel's middle: 4 rows reduced to 2 read rows 1 and 3. The min keeps float
    // rounding from stepping past the last row.
    const int srcY = std::min(alpha.height - 1, int((float(y) + 0.5f) * float(alpha.height) / float(out.height_)));
    uint8_t* dst = out.alpha_.data() + size_t(y) * size_t(out.width_);
    for (int x = 0; x < out.width_; ++x) {
      const int srcX = std::min(alpha.width - 1, int((float(x) + 0.5f) * float(alpha.width) / float(out.width_)));
      dst[x] = alpha.At(srcX, srcY);
    }
  }
  return out;
}

}  // namespace rp
