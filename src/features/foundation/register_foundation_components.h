#pragma once
// Registers the foundation tools (the bottle, its drop, the puff) and their features on the
// face (the drop points, the foundation layer) with their template fields. The counts of
// points the bottle serves and the puff must touch have no default: a template without them
// is a content error, since the tool could never finish.
namespace rp {

class ComponentRegistry;

void RegisterFoundationComponents(ComponentRegistry& registry);

}  // namespace rp
