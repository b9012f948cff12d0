#pragma once
// Registers the paint surface's components (ScratchCardCustom, ScratchCardManager,
// ScratchCard, EraseProgress), the brushes' palette (BrushPalette) and the before/after
// slider MoveMask with their template fields.
namespace rp {

class ComponentRegistry;
class FieldReader;
class PaintTool;

void RegisterScratchComponents(ComponentRegistry& registry);

// Reads the template fields every paint tool has ("_typeAction", "textMask",
// "minCompleteProgress"), for the loaders of concrete paint tools.
void LoadPaintToolFields(PaintTool& tool, FieldReader& r);

}  // namespace rp
