#pragma once
// Registers the hair family's features and tools (the nose-hair and hair scissors, the cut
// pieces and their groups, the wet, loose and taped-up hair, the hairstyle, the hair band
// and its tool) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterHairComponents(ComponentRegistry& registry);

}  // namespace rp
