/*
 * Measures how much of a picture has been painted, on a grid of texels running from 0 to kFull.
 * CountFromAlpha picks the texels that count towards progress and those that show anything, and
 * Stamp adds or removes brush prints. Throughout, sum_ must equal the texels weighted by weights_,
 * and counted_ the number of weights set to 1; Progress can then divide instead of scanning the
 * grid.
 */
#include "features/masks/paint_mask.h"

#include <algorithm>
#include <cmath>

#include "features/masks/scratch_brush.h"

namespace rp {

// Until CountFromAlpha runs, every texel counts and shows. The other members take their size from
// texels_, so it must be declared before them.
PaintMask::PaintMask(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      texels_(size_t(width_) * size_t(height_), 0),
      weights_(texels_.size(), 1),
      shows_(texels_.size(), 1),
      counted_(int64_t(texels_.size())) {}

bool PaintMask::CountFromAlpha(AlphaView alpha, int downscale, float cutOff) {
  const int f = std::max(downscale, 1);
  const bool readable = !alpha.empty();
  counted_ = 0;
  for (int ty = 0; ty < height_; ++ty) {
    for (int tx = 0; tx < width_; ++tx) {
      // Alpha sum of the texel's block against cutOff × 255 per pixel, in integers where
      // possible so a pixel exactly at the cut-off never flips with rounding.
      int64_t alphaSum = 0, pixels = 0;
      if (readable)
        for (int py = ty * f; py < std::min((ty + 1) * f, alpha.height); ++py)
          for (int px = tx * f; px < std::min((tx + 1) * f, alpha.width); ++px, ++pixels) alphaSum += alpha.At(px, py);
      // With cutOff 0.5 and a full 2 x 2 block the sum must reach 0.5 x 255 x 4 = 510, so two
      // opaque pixels are enough. Blocks at the picture's edge are judged on the pixels they
      // really have; a block with none counts only when cutOff is 0 or less.
      const bool counts = cutOff <= 0 || (pixels > 0 && double(alphaSum) >= double(cutOff) * 255.0 * double(pixels));
      weights_[size_t(ty) * size_t(width_) + size_t(tx)] = counts ? 1 : 0;
      // Any alpha at all makes a texel show, so a faint one may show without counting.
      shows_[size_t(ty) * size_t(width_) + size_t(tx)] = !readable || alphaSum > 0 ? 1 : 0;
      counted_ += counts ? 1 : 0;
    }
  }
  const bool any = counted_ > 0 || texels_.empty();
  // If nothing qualified, all texels count after all, or progress could never leave 0; the false
  // result tells the caller.
  if (!any) {
    std::fill(weights_.begin(), weights_.end(), uint8_t(1));
    counted_ = int64_t(weights_.size());
  }
  // The weights have changed under paint already laid down, so the running sum is rebuilt.
  sum_ = 0;
  for (size_t i = 0; i < texels_.size(); ++i) sum_ += int64_t(texels_[i]) * weights_[i];
  return any;
}

void PaintMask::Fill() {
  std::fill(texels_.begin(), texels_.end(), uint8_t(kFull));
  sum_ = counted_ * kFull;
}

void PaintMask::Clear() {
  std::fill(texels_.begin(), texels_.end(), uint8_t(0));
  sum_ = 0;
}

// Rounds and clips exactly as Stamp does, so it tests the same texels a print at this centre would
// reach.
bool PaintMask::AnyShownUnder(const ScratchBrush& brush, Vec2 center) const {
  if (brush.empty()) return false;
  const int left = int(std::lround(center.x - brush.centre().x));
  const int top = int(std::lround(center.y - brush.centre().y));
  const int x0 = std::max(left, 0), x1 = std::min(left + brush.width(), width_);
  const int y0 = std::max(top, 0), y1 = std::min(top + brush.height(), height_);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* shows = shows_.data() + size_t(y) * size_t(width_);
    const uint8_t* print = brush.row(y - top);
    for (int x = x0; x < x1; ++x)
      if (shows[x] && print[x - left]) return true;
  }
  return false;
}

RectI PaintMask::Stamp(const ScratchBrush& brush, Vec2 center, Blend blend) {
  if (brush.empty()) return {};
  const int left = int(std::lround(center.x - brush.centre().x));
  const int top = int(std::lround(center.y - brush.centre().y));
  const int x0 = std::max(left, 0), x1 = std::min(left + brush.width(), width_);
  const int y0 = std::max(top, 0), y1 = std::min(top + brush.height(), height_);
  if (x1 <= x0 || y1 <= y0) return {};
  int64_t delta = 0;
  for (int y = y0; y < y1; ++y) {
    uint8_t* texel = texels_.data() + size_t(y) * size_t(width_);
    const uint8_t* weight = weights_.data() + size_t(y) * size_t(width_);
    const uint8_t* print = brush.row(y - top);
    int rowDelta = 0;
    if (blend == Blend::Add) {
      for (int x = x0; x < x1; ++x) {
        const int now = std::min(int(texel[x]) + int(print[x - left]), kFull);
        // Counts the clamped change, not the print: a texel 55 short of full adds 55 for a print
        // of 100, and a full one adds 0.
        rowDelta += (now - int(texel[x])) * int(weight[x]);
        texel[x] = uint8_t(now);
      }
    } else {
      for (int x = x0; x < x1; ++x) {
        const int now = std::max(int(texel[x]) - int(print[x - left]), 0);
        rowDelta += (now - int(texel[x])) * int(weight[x]);
        texel[x] = uint8_t(now);
      }
    }
    delta += rowDelta;
  }
  sum_ += delta;
  // The brush's box clipped to the mask, including texels the print left unchanged.
  return {x0, y0, x1 - x0, y1 - y0};
}

float PaintMask::Progress() const {
  // Guards the division for a mask without texels.
  if (counted_ <= 0) return 0;
  return float(double(sum_) / (double(counted_) * double(kFull)));
}

}  // namespace rp
