#pragma once
// PaintMask: the CPU mask of a paint pass. Each texel holds how much of the layer is hidden
// there, 0 (shown) to 255 (hidden). Texels can be left out of the progress (the see-through
// parts of the picture); the covered sum of the counted texels is kept up to date as
// prints land, so reading the progress costs nothing and a print costs its own area.
// Integer texels make completion exact: the progress is exactly 1 when every counted texel
// is 255 and exactly 0 when every one is 0. The mask also knows which texels show any of
// the picture at all, so a brush can tell whether it is over the layer or over a
// see-through part of it.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/image_trim.h"
#include "engine/render/render_backend.h"

namespace rp {

class ScratchBrush;

class PaintMask {
 public:
  static constexpr int kFull = 255;

  // How a print meets the mask.
  enum class Blend {
    Add,              // texel + print: hides (an Erase pass)
    ReverseSubtract,  // texel - print: reveals (a Restore pass)
  };

  PaintMask() = default;
  // All texels 0 and all counted.
  PaintMask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Counts only the texels whose picture alpha (the mean over the `downscale` × `downscale`
  // pixels a texel covers) reaches `cutOff` (0..1; 0 counts every texel). When no texel
  // reaches it every texel counts, and the result is false.
  // Also marks the texels with any alpha at all as showing the picture.
  bool CountFromAlpha(AlphaView alpha, int downscale, float cutOff);
  bool CountFromAlpha(const Image& image, int downscale, float cutOff) {
    return CountFromAlpha(AlphaView::Of(image), downscale, cutOff);
  }

  // Every texel to 255 (hidden).
  void Fill();
  // Every texel to 0 (shown).
  void Clear();
  // Prints `brush` centred at `center` (texels, x right, y down; texel (i, j) spans i..i+1).
  // Returns the texels it covered inside the mask (empty when it lies wholly outside).
  RectI Stamp(const ScratchBrush& brush, Vec2 center, Blend blend);
  // True when a print of `brush` at `center` would cover (with any of its alpha) a texel
  // that shows the picture; every texel shows it until CountFromAlpha says otherwise.
  bool AnyShownUnder(const ScratchBrush& brush, Vec2 center) const;

  // Mean texel over the counted texels, 0..1; 0 for an empty mask.
  float Progress() const;
  // Sum of the counted texels, 0..255 each.
  int64_t coveredSum() const { return sum_; }

  uint8_t At(int x, int y) const { return texels_[size_t(y) * size_t(width_) + size_t(x)]; }
  // Texels row by row from the top, and per texel 1 when it counts, 0 when not.
  std::span<const uint8_t> texels() const { return texels_; }
  std::span<const uint8_t> weights() const { return weights_; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> texels_;
  std::vector<uint8_t> weights_;
  std::vector<uint8_t> shows_;  // 1 where the picture has any alpha
  int64_t sum_ = 0;
  int64_t counted_ = 0;
};

}  // namespace rp
