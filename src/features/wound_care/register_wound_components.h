#pragma once
// Registers the wound-care tools (the forceps, the bandages) and the wounds (the scratch,
// the scar) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterWoundComponents(ComponentRegistry& registry);

}  // namespace rp
