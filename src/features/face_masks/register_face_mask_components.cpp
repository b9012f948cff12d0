/*
 * Binds each component name to its class and, where a template has fields to set, to a loader that
 * fills them from a FieldReader. The tools load the fields they share with other tools first and
 * then their own, while the mask layers and the dark circles read just their own references. The
 * strings are the keys a template is matched by, so they have to change together with the
 * templates.
 */
#include "features/face_masks/register_face_mask_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/face_masks/box_mask.h"
#include "features/face_masks/brush_mask.h"
#include "features/face_masks/dark_eye_handle.h"
#include "features/face_masks/eye_dark.h"
#include "features/face_masks/eye_mask.h"
#include "features/face_masks/face_after_skin_mask.h"
#include "features/face_masks/skin_mask.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

void RegisterFaceMaskComponents(ComponentRegistry& registry) {
  registry.Add<BoxMask>("BoxMask", [](BoxMask& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
    r.Object("posTakeTool", c.posTakeTool);
    // The brush is read as an asset because the box brings it out later; the rig above is a
    // reference to a component.
    r.Asset("brushMask", c.brushMask);
  });
  registry.Add<BrushMask>("BrushMask", [](BrushMask& c, FieldReader& r) {
    // The brush is a painting tool, so its shared fields come from the paint-tool loader, not from
    // LoadToolFields.
    LoadPaintToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
  });
  registry.Add<SkinMask>("SkinMask", [](SkinMask& c, FieldReader& r) {
    r.ComponentRef("spriteBefore", c.spriteBefore);
    r.ComponentRef("spriteAfter", c.spriteAfter);
    r.Object("suggest", c.suggest);
  });
  // Needs no loader, since the class has no fields to fill.
  registry.Add<FaceAfterSkinMask>("FaceAfterSkinMask");
  registry.Add<EyeMask>("EyeMask", [](EyeMask& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("sprite", c.sprite);
  });
  registry.Add<EyeDark>("EyeDark", [](EyeDark& c, FieldReader& r) {
    r.ComponentRef("sprite", c.sprite);
    r.Object("suggest", c.suggest);
    r.ComponentRef("spriteEyeMaskBefore", c.spriteEyeMaskBefore);
    r.ComponentRef("spriteEyeMaskAfter", c.spriteEyeMaskAfter);
  });
  registry.Add<DarkEyeHandle>("DarkEyeHandle");
}

}  // namespace rp
