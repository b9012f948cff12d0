#pragma once
// Registers the acne and pore features and their tools (pimples and their group, the two
// ends of the acne stick, the blackheads with the strip brush, the nose hairs, and the
// hints' pulse) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterAcneComponents(ComponentRegistry& registry);

}  // namespace rp
