#include "ui/screens/screen_hooks.h"

#include "engine/engine.h"

namespace rp {

ScreenHooks& ScreenHooks::Of(Engine& engine) { return engine.Service<ScreenHooks>(); }

}  // namespace rp
