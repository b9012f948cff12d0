/*
 * Keeps an untouched copy of the layer's pixels and writes a second, masked copy for display. The
 * constructor fixes the mask size from the picture's size, and Refresh accepts only a mask of
 * exactly that size. Alpha is computed from the untouched copy each time, so repeated refreshes do
 * not compound and hidden pixels can come back.
 */
#include "features/masks/scratch_layer.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/render/sprite.h"
#include "features/masks/paint_mask.h"

namespace rp {

namespace {

// Rounds up so a partial block at the edge still gets a texel: 10 pixels at 4 per texel give 3.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

ScratchLayer::ScratchLayer(std::shared_ptr<const Sprite> source, int downscale) : source_(std::move(source)) {
  if (source_) {
    original_ = source_->image();
    source_->ReleasePixels();  // the copy serves the pass; the sprite decodes again if shown later
  }
  const int w = original_.width, h = original_.height;
  // At least 1, since it is a divisor. The loop then coarsens the mask until both sides fit: 3000
  // pixels starting at 1 stop at 3, for 1000 texels.
  downscale_ = std::max(downscale, 1);
  while (CeilDiv(w, downscale_) > kMaxMaskSide || CeilDiv(h, downscale_) > kMaxMaskSide) ++downscale_;
  maskSize_ = {CeilDiv(w, downscale_), CeilDiv(h, downscale_)};
  const std::string name = (source_ ? source_->name() : std::string()) + "#painted";
  shown_ = source_ && w > 0 ? Sprite::WithPlacementOf(*source_, original_, name) : Sprite::FromImage(Image{}, name);
}

void ScratchLayer::Refresh(const PaintMask& mask, RectI region) {
  if (!source_ || region.Empty() || mask.width() != maskSize_.x || mask.height() != maskSize_.y) return;
  const Image& from = original_;
  Image& to = shown_->mutableImage();
  const int f = downscale_;
  const int px0 = region.x * f, py0 = region.y * f;
  // The last texel can reach past the picture, so the far ends are clipped: with 10 pixels and f =
  // 4, texel 2 covers 8 to 10, not 12. The near ends are not, so region must not start below 0.
  const int px1 = std::min((region.x + region.w) * f, from.width), py1 = std::min((region.y + region.h) * f, from.height);
  if (px1 <= px0 || py1 <= py0) return;
  const std::span<const uint8_t> texels = mask.texels();
  for (int py = py0; py < py1; ++py) {
    const uint8_t* maskRow = texels.data() + size_t(py / f) * size_t(maskSize_.x);
    // The + 3 lands on the alpha byte of each four-byte pixel; colour is left alone.
    const uint8_t* src = from.rgba.data() + size_t(py) * size_t(from.width) * 4 + 3;
    uint8_t* dst = to.rgba.data() + size_t(py) * size_t(to.width) * 4 + 3;
    for (int px = px0; px < px1; ++px) {
      // Rounded so a fully hidden texel shows nothing and an untouched one shows all.
      const int shown = PaintMask::kFull - int(maskRow[f == 1 ? px : px / f]);
      dst[size_t(px) * 4] = uint8_t((int(src[size_t(px) * 4]) * shown + 127) / PaintMask::kFull);
    }
  }
  shown_->MarkDirty({px0, py0, px1 - px0, py1 - py0});
}

void ScratchLayer::RefreshAll(const PaintMask& mask) { Refresh(mask, {0, 0, maskSize_.x, maskSize_.y}); }

}  // namespace rp
