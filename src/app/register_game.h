#pragma once
// Everything the game adds to the engine at start-up: its component types in the
// template registry, and for --validate which content files are which data assets.
namespace rp {

class ComponentRegistry;
class ContentValidator;

// Registers every game component type (the engine's own are registered by the engine).
void RegisterGameComponents(ComponentRegistry& registry);
// Tells the validator the data-asset type of each content path pattern.
void RegisterGameContent(ContentValidator& validator);

}  // namespace rp
