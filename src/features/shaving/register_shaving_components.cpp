/*
 * Binds each shaving component's type name to a loader that fills its members from template
 * fields. The three paint tools load their shared fields through LoadPaintToolFields first, then
 * any of their own. Beard is not loaded as a paint tool and reads just its two references.
 */
#include "features/shaving/register_shaving_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/register_scratch_components.h"
#include "features/shaving/beard.h"
#include "features/shaving/razor.h"
#include "features/shaving/razor_beard.h"
#include "features/shaving/shaving_foam.h"

namespace rp {

void RegisterShavingComponents(ComponentRegistry& registry) {
  // The quoted names are the keys asked of the templates, so renaming one here means changing the
  // templates too.
  registry.Add<Beard>("Beard", [](Beard& c, FieldReader& r) {
    r.ComponentRef("bot", c.bot);
    r.ComponentRef("beard", c.beard);
  });
  registry.Add<Razor>("Razor", [](Razor& c, FieldReader& r) {
    LoadPaintToolFields(c, r);
    r.ComponentRef("effect", c.effect);
    r.ComponentRef("_collider", c._collider);
  });
  registry.Add<ShavingFoam>("ShavingFoam", [](ShavingFoam& c, FieldReader& r) {
    LoadPaintToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
    ReadTypeOfAction(r, "typeRazor", c.typeRazor);
  });
  registry.Add<RazorBeard>("RazorBeard", [](RazorBeard& c, FieldReader& r) { LoadPaintToolFields(c, r); });
}

}  // namespace rp
