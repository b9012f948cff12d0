#pragma once
// What a canvas hands each graphic it draws: the device, the canvas scale factor, the
// opacity of the canvas groups above the graphic, and the flip from screen space (origin
// bottom-left, y up) to the device's output space (origin top-left, y down).
#include "engine/math.h"

namespace rp {

class Engine;
class RenderBackend;

struct UiDrawContext {
  Engine& engine;
  RenderBackend& backend;
  float outputHeight = 0;  // output pixels
  float scaleFactor = 1;   // canvas pixels per canvas unit
  float alpha = 1;         // product of the canvas groups' alphas above the graphic

  Vec2 ToOutput(Vec3 screen) const { return {screen.x, outputHeight - screen.y}; }
};

}  // namespace rp
