/*
 * Ties component names to their types and tells the registry how to fill their fields from a
 * template. The tools go through a shared loader before any fields of their own. What a component
 * finds for itself at run time, such as the mascara's trigger and position table, is not read
 * here.
 */
#include "features/brows_lashes/register_brows_lashes_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/brows_lashes/brush_eyebrow.h"
#include "features/brows_lashes/eye_lash.h"
#include "features/brows_lashes/eye_lash_handle.h"
#include "features/brows_lashes/eye_lash_tool.h"
#include "features/brows_lashes/eyebrow.h"
#include "features/brows_lashes/eyebrow_handle.h"
#include "features/brows_lashes/mascara.h"
#include "features/brows_lashes/mascara_handle.h"
#include "features/brows_lashes/mascara_tool.h"
#include "features/brows_lashes/stroke_eye_lash.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

void RegisterBrowsLashesComponents(ComponentRegistry& registry) {
  registry.Add<Eyebrow>("Eyebrow", [](Eyebrow& c, FieldReader& r) {
    r.ComponentRef("_default", c._default);
    r.ComponentRef("_new", c._new);
    r.Object("suggest", c.suggest);
    r.Read("isRight", c.isRight);
  });
  // Needs no field reader: the handle gathers its brows from its children in Awake.
  registry.Add<EyebrowHandle>("EyebrowHandle");
  registry.Add<BrushEyebrow>("BrushEyebrow", [](BrushEyebrow& c, FieldReader& r) { MakeupBrush::LoadFields(c, r); });
  registry.Add<EyeLash>("EyeLash", [](EyeLash& c, FieldReader& r) {
    r.ComponentRef("eyeLash", c.eyeLash);
    r.ComponentRef("eyeLashNew", c.eyeLashNew);
    r.ComponentRef("eyeLashBrush", c.eyeLashBrush);
    r.Object("suggest", c.suggest);
    r.Read("isRight", c.isRight);
  });
  registry.Add<EyeLashHandle>("EyeLashHandle");
  registry.Add<EyeLashTool>("EyeLashTool", [](EyeLashTool& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
    r.Asset("strokeEyeLash", c.strokeEyeLash);
    r.ComponentRef("_collider", c._collider);
    r.ComponentRef("lashHeld", c.lashHeld);
  });
  // Uses LoadPaintToolFields, not LoadToolFields, because this brush is a PaintTool. Its
  // doneStroke callback is code set at run time and so is no template field.
  registry.Add<StrokeEyeLash>("StrokeEyeLash", [](StrokeEyeLash& c, FieldReader& r) {
    LoadPaintToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
  });
  // _collider and posLocal are left out because Mascara::Awake assigns them and would overwrite a
  // value read here.
  registry.Add<Mascara>("Mascara", [](Mascara& c, FieldReader& r) {
    r.ComponentRef("open", c.open);
    r.ComponentRef("close", c.close);
    r.Object("suggest", c.suggest);
    r.Read("isRight", c.isRight);
  });
  registry.Add<MascaraHandle>("MascaraHandle");
  registry.Add<MascaraTool>("MascaraTool", [](MascaraTool& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
    // Must name an event that the rig's clips carry: a clip that ends without it makes the wand
    // log an error and finish after that pass.
    r.Read("gluEvent", c.gluEvent);
  });
}

}  // namespace rp
