#pragma once
// The size of the screen the UI is laid out for: the renderer's output when the engine
// draws, otherwise the configured window size, so layout and hit tests behave the same in
// tests that never draw.
#include "engine/math.h"

namespace rp {

class Engine;

class UiScreen {
 public:
  // Output size in pixels.
  static Vec2 OutputSize(Engine& engine);
};

}  // namespace rp
