#pragma once
// Registers the cleansing and moisturising tools (the cleanser bottle, the hands, the
// sponge, the moisturiser brush) and their features on the face (the cream dots, the foam,
// the moisturiser dots and the dull look it takes away) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterCleansingComponents(ComponentRegistry& registry);

}  // namespace rp
