#include "engine/ui/ui_screen.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace rp {

Vec2 UiScreen::OutputSize(Engine& engine) {
  Vec2i size = engine.renderer() ? engine.renderer()->outputSize() : engine.config().windowSize;
  return {float(size.x), float(size.y)};
}

}  // namespace rp
