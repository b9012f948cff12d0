/*
 * Binds the wound-care type names to loaders for their template fields. The two tools load their
 * shared fields through LoadToolFields, while the wounds read just their own. Neither wound's
 * _collider is read here: Scratch and Scar look it up in Awake.
 */
#include "features/wound_care/register_wound_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/wound_care/bandage.h"
#include "features/wound_care/cleaning_forcep.h"
#include "features/wound_care/scar.h"
#include "features/wound_care/scratch.h"

namespace rp {

void RegisterWoundComponents(ComponentRegistry& registry) {
  registry.Add<CleaningForcep>("CleaningForcep", [](CleaningForcep& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("redCotton", c.redCotton);
    r.Read("speed", c.speed);
    r.Asset("bandage", c.bandage);
  });
  // One component serves both bandage kinds, since AwakeTool picks the kind from the action, so it
  // needs no field of its own.
  registry.Add<Bandage>("Bandage", [](Bandage& c, FieldReader& r) { LoadToolFields(c, r); });
  registry.Add<Scratch>("Scratch", [](Scratch& c, FieldReader& r) {
    r.ComponentRef("sprite", c.sprite);
    r.Object("suggest", c.suggest);
  });
  registry.Add<Scar>("Scar", [](Scar& c, FieldReader& r) {
    r.Object("before", c.before);
    r.Object("after", c.after);
    r.Object("suggest", c.suggest);
  });
}

}  // namespace rp
