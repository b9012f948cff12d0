/*
 * Widens the engine's integer output size to the float vector used for UI coordinates.
 */
#include "engine/ui/ui_screen.h"

#include "engine/engine.h"

namespace rp {

Vec2 UiScreen::OutputSize(Engine& engine) {
  Vec2i size = engine.outputSize();
  return {float(size.x), float(size.y)};
}

}  // namespace rp
