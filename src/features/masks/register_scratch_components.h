#pragma once
// Registers the paint surface's components (ScratchCardCustom, ScratchCardManager,
// ScratchCard, EraseProgress) and the before/after slider MoveMask with their template fields.
namespace rp {

class ComponentRegistry;

void RegisterScratchComponents(ComponentRegistry& registry);

}  // namespace rp
