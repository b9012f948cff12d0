#pragma once
// Registers the common utility components (pools, timed removal, spring, spin, overlay
// flag, page-curl pointer bridge) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterCommonComponents(ComponentRegistry& registry);

}  // namespace rp
