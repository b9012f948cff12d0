#pragma once
// Trimming a picture to what it shows. Most layers of a character are drawn on the shared
// full frame but cover a small part of it; stored and drawn whole they cost memory and fill
// for nothing. A trimmed picture keeps the rectangle of its visible pixels plus one fully
// transparent pixel around it (where the frame allows), so that drawing it with smooth
// sampling gives exactly the edges the whole picture would.
#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

// The pixels' alpha with its own row length: a view into RGBA pixels (step 4) or into a
// plane of alpha bytes (step 1). Does not own the bytes.
struct AlphaView {
  int width = 0, height = 0;
  const uint8_t* data = nullptr;  // alpha of pixel (0, 0)
  int step = 1;                   // bytes from one pixel's alpha to the next

  static AlphaView Of(const Image& image);
  bool empty() const { return width <= 0 || height <= 0 || !data; }
  uint8_t At(int x, int y) const { return data[(size_t(y) * size_t(width) + size_t(x)) * size_t(step)]; }
};

// The rectangle of pixels with any alpha, grown by `border` pixels on each side within the
// picture; a picture with no visible pixel gives its top-left pixel.
RectI TrimmedBounds(const Image& image, int border = 1);
// The pixels of `region` (which must lie inside the image) as a picture of their own.
Image Crop(const Image& image, RectI region);
// True when every pixel is fully opaque.
bool FullyOpaque(const Image& image);
// What each square of `cell` x `cell` pixels shows (the last row and column may be
// smaller), row by row from the top-left, one letter a square: '0' nothing, '1' some
// visible pixel, '2' only fully opaque pixels. The renderer draws only the visible squares
// of a large picture and counts the opaque ones as hiding what lies under them.
std::string DrawnCells(const AlphaView& alpha, int cell);

}  // namespace rp
