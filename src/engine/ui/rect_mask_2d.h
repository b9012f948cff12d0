#pragma once
// Clips everything below it to its rectangle, for drawing and for the pointer (a scroll
// view's viewport). The clip is the screen-aligned bounds of the rectangle, so a rotated
// mask clips to its bounding box.
#include "engine/component.h"

namespace rp {

class RectMask2D : public Component {};

}  // namespace rp
