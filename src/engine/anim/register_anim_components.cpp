#include "engine/component_registry.h"

namespace rp {

void RegisterAnimComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace rp
