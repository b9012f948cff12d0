#pragma once
// Which parts of the output are already hidden behind opaque pictures, at the grain of
// square tiles, for drawing front to back in thought before drawing back to front for real:
// a part of a picture whose every tile is hidden by opaque pictures in front of it costs no
// fill. A tile is marked only when opaque pixels of one picture cover it entirely, so the
// answer errs on the side of drawing.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace rp {

class OcclusionGrid {
 public:
  static constexpr int kTile = 16;  // output pixels a side

  // Empties the grid for an output of `size` pixels.
  void Reset(Vec2i size);
  // True when every tile `r` (output pixels) touches is hidden; an empty or off-output `r`
  // is hidden.
  bool Hides(Rect r) const;
  // Marks the tiles wholly covered by the opaque cells of an upright picture: `output` is
  // where its content (`contentSize` pixels) lands, mirrored as the flags say; the content
  // is cut into squares of `cell` pixels, `opaque` holds one byte per square (row by row,
  // `columns` a row), 1 where every pixel of the square is fully opaque.
  void AddOpaqueCells(Rect output, bool mirrorX, bool mirrorY, Vec2i contentSize, int cell,
                      const std::vector<uint8_t>& opaque, int columns);

 private:
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> hidden_;
};

}  // namespace rp
