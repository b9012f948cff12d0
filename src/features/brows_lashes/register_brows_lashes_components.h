#pragma once
// Registers the brows, lashes and mascara with their coordinators and tools (the brow
// brush, the lash tweezers and brush, the mascara wand) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterBrowsLashesComponents(ComponentRegistry& registry);

}  // namespace rp
