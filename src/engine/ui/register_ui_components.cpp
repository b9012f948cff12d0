#include "engine/component_registry.h"

namespace rp {

void RegisterUiComponents(ComponentRegistry& registry) { (void)registry; }

}  // namespace rp
