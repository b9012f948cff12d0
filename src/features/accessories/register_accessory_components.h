#pragma once
// Registers the accessories and outfit (earrings, head accessory, necklace, shirt), the
// glasses and their swipe hint, with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterAccessoryComponents(ComponentRegistry& registry);

}  // namespace rp
