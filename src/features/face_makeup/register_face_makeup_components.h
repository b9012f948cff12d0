#pragma once
// Registers the face-makeup features (blush, contour, nose, lips, decorations, the face
// centre) and their brushes with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterFaceMakeupComponents(ComponentRegistry& registry);

}  // namespace rp
