#pragma once
// Registers the force-update popup's component type for templates.
namespace rp {
class ComponentRegistry;
}

namespace kovrin {

void RegisterForceUpdateComponents(rp::ComponentRegistry& registry);

}  // namespace kovrin
