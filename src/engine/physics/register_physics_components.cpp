#include "engine/component_registry.h"

namespace rp {

void RegisterPhysicsComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace rp
