/*
 * Maps template fields onto the paint surface's components, the palette, the slider and the shared
 * part of paint tools. Numbers with a limited range pass through checked readers, which read into
 * a local and write the member only if the value is valid. The remaining fields are read directly.
 * LoadPaintToolFields registers nothing itself; it is a building block for the loaders of concrete
 * tools.
 */
#include "features/masks/register_scratch_components.h"

#include <string>

#include <fmt/format.h>

#include "core/tools/register_tool_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/template.h"
#include "features/masks/brush_palette.h"
#include "features/masks/erase_progress.h"
#include "features/masks/move_mask.h"
#include "features/masks/paint_tool.h"
#include "features/masks/scratch_card.h"
#include "features/masks/scratch_card_custom.h"
#include "features/masks/scratch_card_manager.h"

namespace rp {

namespace {

// A downscale below 1 would give a mask finer than the picture.
void ReadDownscale(FieldReader& r, const char* key, int& out) {
  // Reading into a copy keeps a rejected number out of the component: with a default of 1, a
  // template value of 0 is reported and the member stays 1.
  int value = out;
  r.Read(key, value);
  if (value < 1) {
    r.Error(key, "expected a whole number of pixels per texel, 1 or more; found " + std::to_string(value));
    return;
  }
  out = value;
}

// The cut-off is an alpha fraction.
void ReadCutOff(FieldReader& r, const char* key, float& out) {
  float value = out;
  r.Read(key, value);
  // Both ends are allowed: 0 counts every texel, and 1 counts only those whose pixels are fully
  // opaque.
  if (value < 0 || value > 1) {
    r.Error(key, fmt::format("expected an alpha fraction from 0 to 1; found {}", value));
    return;
  }
  out = value;
}

}  // namespace

void LoadPaintToolFields(PaintTool& tool, FieldReader& r) {
  // The fields common to all tools come first, then the two that PaintTool adds.
  LoadToolFields(tool, r);
  r.Asset("textMask", tool.textMask);
  r.Read("minCompleteProgress", tool.minCompleteProgress);
}

void RegisterScratchComponents(ComponentRegistry& registry) {
  // Everything a pass needs is handed over by the feature and the tool at run time.
  registry.Add<ScratchCardCustom>("ScratchCardCustom");
  registry.Add<ScratchCardManager>("ScratchCardManager", [](ScratchCardManager& c, FieldReader& r) {
    r.ComponentRef("MainCamera", c.MainCamera);
    r.Read("RenderType", c.RenderType);
    r.Asset("ScratchSurfaceSprite", c.ScratchSurfaceSprite);
    r.Read("ScratchSurfaceSpriteHasAlpha", c.ScratchSurfaceSpriteHasAlpha);
    // This and MaskDownscale are the range-checked fields of this loader; a plain Read here would
    // let an out-of-range number reach the mask.
    ReadCutOff(r, "MaskProgressCutOffValue", c.MaskProgressCutOffValue);
    r.Asset("EraseTexture", c.EraseTexture);
    r.Read("EraseTextureScale", c.EraseTextureScale);
    r.Read("InputEnabled", c.InputEnabled);
    ReadDownscale(r, "MaskDownscale", c.MaskDownscale);
    r.ComponentRef("Card", c.Card);
    r.Read("Mode", c.Mode);
    r.ComponentRef("Progress", c.Progress);
    r.Object("SpriteCard", c.SpriteCard);
  });
  // Only the camera and the input switch come from the template; the mode, surface image and brush
  // are set through the card's setters.
  registry.Add<ScratchCard>("ScratchCard", [](ScratchCard& c, FieldReader& r) {
    r.ComponentRef("camera", c.camera);
    r.Read("InputEnabled", c.InputEnabled);
  });
  registry.Add<EraseProgress>("EraseProgress", [](EraseProgress& c, FieldReader& r) { r.ComponentRef("Card", c.Card); });
  registry.Add<MoveMask>("MoveMask", [](MoveMask& c, FieldReader& r) { r.Object("photoAfter", c.photoAfter); });
  registry.Add<BrushPalette>("BrushPalette", [](BrushPalette& c, FieldReader& r) {
    r.ComponentRef("skeleton", c.skeleton);
    r.Asset("dust", c.dust);
    r.Object("posDust", c.posDust);
  });
}

}  // namespace rp
