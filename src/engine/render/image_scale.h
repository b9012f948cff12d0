#pragma once
// Pictures at a smaller scale. The art is authored for a 1080x1920 screen; on a smaller
// output a picture drawn at its authored size shows only a part of its pixels, so the
// device is given it at the output's scale instead (a quarter of the memory per halving).
#include "engine/render/render_backend.h"

namespace rp {

// The image at half its size (rounded up), each pixel the mean of the 2x2 it covers. The
// mean is weighted by alpha, so the colours of see-through pixels do not darken the edges.
Image Halved(const Image& image);

}  // namespace rp
