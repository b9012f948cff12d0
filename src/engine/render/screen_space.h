#pragma once
// The one place where the two pixel conventions meet: screen points (input, cameras, UI
// layout) have the origin at the bottom-left with y up; the render backend's output pixels
// have it at the top-left with y down.
#include "engine/math.h"

namespace rp {

// Screen point (bottom-left origin) to output pixel (top-left origin) on an output of `size`.
inline Vec2 ScreenToOutput(Vec2 screen, Vec2i size) { return {screen.x, float(size.y) - screen.y}; }
// Output pixel (top-left origin) to screen point (bottom-left origin).
inline Vec2 OutputToScreen(Vec2 output, Vec2i size) { return {output.x, float(size.y) - output.y}; }

}  // namespace rp
