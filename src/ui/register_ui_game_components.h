#pragma once
// Registers the game's screen components (the makeover screen, its option panel and list,
// the step-done panel, the slide-in and button building blocks) with the template registry.
namespace rp {

class ComponentRegistry;

void RegisterUiGameComponents(ComponentRegistry& registry);

}  // namespace rp
