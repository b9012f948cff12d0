/*
 * Each Add call pairs a component type with the name it is registered under and, where the type
 * has fields to fill, a loader that copies them from the FieldReader into the component. The three
 * tools start with LoadToolFields, which covers what tools share; types added without a loader
 * read nothing here.
 */
#include "features/hair/register_hair_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "features/hair/hair.h"
#include "features/hair/hair_beard_down.h"
#include "features/hair/hair_down.h"
#include "features/hair/hair_up.h"
#include "features/hair/hair_wet.h"
#include "features/hair/object_cutted.h"
#include "features/hair/scissors.h"
#include "features/hair/scisscor_hair_beard.h"
#include "features/hair/tape.h"
#include "features/hair/tape_tool.h"

namespace rp {

void RegisterHairComponents(ComponentRegistry& registry) {
  registry.Add<Scissors>("Scissors", [](Scissors& c, FieldReader& r) {
    LoadToolFields(c, r);
    // The quoted key is what the reader looks up, separate from the C++ member, so the two can be
    // renamed independently only if the data keeps the old key.
    r.Read("countNoseHair", c.countNoseHair);
    r.Read("timeCut", c.timeCut);
  });
  // The rig has no entry here because AwakeTool finds it among the children.
  registry.Add<ScisscorHairBeard>("ScisscorHairBeard", [](ScisscorHairBeard& c, FieldReader& r) { LoadToolFields(c, r); });
  registry.Add<ObjectCutted>("ObjectCutted");
  registry.Add<HairBeardDown>("HairBeardDown", [](HairBeardDown& c, FieldReader& r) {
    r.Object("longHair", c.longHair);
    r.Object("beard", c.beard);
    r.Object("suggestBeard", c.suggestBeard);
    r.Object("suggestHair", c.suggestHair);
  });
  registry.Add<HairWet>("HairWet", [](HairWet& c, FieldReader& r) { r.Object("suggest", c.suggest); });
  registry.Add<HairDown>("HairDown");
  registry.Add<HairUp>("HairUp");
  registry.Add<Hair>("Hair", [](Hair& c, FieldReader& r) {
    r.Object("spriteDefault", c.spriteDefault);
    r.ComponentRef("hairFront", c.hairFront);
    r.ComponentRef("hairBack", c.hairBack);
  });
  // Only the hint is read; Awake takes the band's renderer from its own object.
  registry.Add<Tape>("Tape", [](Tape& c, FieldReader& r) { r.Object("suggest", c.suggest); });
  registry.Add<TapeTool>("TapeTool", [](TapeTool& c, FieldReader& r) { LoadToolFields(c, r); });
}

}  // namespace rp
