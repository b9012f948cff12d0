#pragma once
// Registers the sequencing components that templates place in the scene (the game
// manager with its character lists, the frame-rate target) with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterSequencerComponents(ComponentRegistry& registry);

}  // namespace rp
