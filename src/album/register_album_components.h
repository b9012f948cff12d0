#pragma once
// The album's component types for templates.
namespace rp {

class ComponentRegistry;

void RegisterAlbumComponents(ComponentRegistry& registry);

}  // namespace rp
