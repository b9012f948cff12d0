#include "features/masks/scratch_brush.h"

#include <algorithm>
#include <cmath>

namespace rp {

ScratchBrush ScratchBrush::FromImage(const Image& image, Vec2 texelsPerPixel) {
  ScratchBrush out;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4)
    return out;
  const float sx = std::max(std::fabs(texelsPerPixel.x), 1e-4f), sy = std::max(std::fabs(texelsPerPixel.y), 1e-4f);
  out.width_ = std::max(1, int(std::lround(float(image.width) * sx)));
  out.height_ = std::max(1, int(std::lround(float(image.height) * sy)));
  out.alpha_.resize(size_t(out.width_) * size_t(out.height_));
  for (int y = 0; y < out.height_; ++y) {
    const int srcY = std::min(image.height - 1, int((float(y) + 0.5f) * float(image.height) / float(out.height_)));
    const uint8_t* src = image.rgba.data() + size_t(srcY) * size_t(image.width) * 4;
    uint8_t* dst = out.alpha_.data() + size_t(y) * size_t(out.width_);
    for (int x = 0; x < out.width_; ++x) {
      const int srcX = std::min(image.width - 1, int((float(x) + 0.5f) * float(image.width) / float(out.width_)));
      dst[x] = src[size_t(srcX) * 4 + 3];
    }
  }
  return out;
}

}  // namespace rp
