#pragma once
// Registers the face-mask features and their tools (the mask box and brush, the mask's
// layers and the dull skin under them, the patch tool, the dark circles and their
// coordinator) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterFaceMaskComponents(ComponentRegistry& registry);

}  // namespace rp
