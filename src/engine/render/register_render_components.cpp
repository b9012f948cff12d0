#include "engine/component_registry.h"

namespace rp {

void RegisterRenderComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace rp
