#pragma once
// The story's component types, by the names templates use.
namespace rp {

class ComponentRegistry;

void RegisterStoryComponents(ComponentRegistry& registry);

}  // namespace rp
