#pragma once
// Registers the beard and the shaving tools (the brow razor, the shaving brush, the beard
// razor) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterShavingComponents(ComponentRegistry& registry);

}  // namespace rp
