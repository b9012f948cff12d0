#pragma once
// Registers the eye-shadow and eyeliner features (the two coordinators, each eye's shadow
// with its glitter pieces, each eye's liner) and their brushes with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterEyeShadowComponents(ComponentRegistry& registry);

}  // namespace rp
