/*
 * Ties the name of each acne component to its C++ type and, where it has settings, to a reader
 * that fills its public fields. The tools run a shared loader for the fields they have in common
 * before reading their own. State that a component works out for itself while running is left out
 * of the readers.
 */
#include "features/acne/register_acne_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/acne/acne.h"
#include "features/acne/acne_parent.h"
#include "features/acne/acne_stick.h"
#include "features/acne/acne_stick_end.h"
#include "features/acne/black_nose.h"
#include "features/acne/brush_acne_peek.h"
#include "features/acne/nose_hair.h"
#include "features/acne/pulse_scale.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

void RegisterAcneComponents(ComponentRegistry& registry) {
  // The quoted names are the keys the field reader is asked for, so they have to match the
  // template data; renaming a C++ member does not require changing its key.
  registry.Add<Acne>("Acne", [](Acne& c, FieldReader& r) {
    r.ComponentRef("pus", c.pus);
    r.ComponentRef("pusOut", c.pusOut);
    r.ComponentRef("pusDone", c.pusDone);
    r.ComponentRef("pusEnd", c.pusEnd);
    r.ComponentRef("pusAnim", c.pusAnim);
    r.ComponentRef("spriteMaskPusEnd", c.spriteMaskPusEnd);
    r.Object("suggest", c.suggest);
    r.Read("heightMask", c.heightMask);
    r.Read("duration", c.duration);
  });
  // Registered by name alone, with no reader, so no field of it is filled from here.
  registry.Add<AcneParent>("AcneParent");
  registry.Add<AcneStick>("AcneStick", [](AcneStick& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.Read("timeInject", c.timeInject);
    r.Read("countAcne", c.countAcne);
    r.Read("offset", c.offset);
    r.Object("turn", c.turn);
    r.Asset("acneStickEndPrefab", c.acneStickEndPrefab);
  });
  registry.Add<AcneStickEnd>("AcneStickEnd", [](AcneStickEnd& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.Read("timePusEnd", c.timePusEnd);
    r.Read("countAcne", c.countAcne);
    r.Read("offset", c.offset);
    r.Read("offsetEnd", c.offsetEnd);
  });
  registry.Add<BlackNose>("BlackNose", [](BlackNose& c, FieldReader& r) {
    r.ComponentRef("anceBlack", c.anceBlack);
    r.ComponentRef("spriteAcnePeek", c.spriteAcnePeek);
    r.Object("suggest", c.suggest);
  });
  // The shared paint-tool loader is enough here: the camera wait and loop sound are compile-time
  // constants, and isPlayingAudio is running state.
  registry.Add<BrushAcnePeek>("BrushAcnePeek", [](BrushAcnePeek& c, FieldReader& r) { LoadPaintToolFields(c, r); });
  // `_collider` is not read, because Awake takes it from the hair's own object.
  registry.Add<NoseHair>("NoseHair", [](NoseHair& c, FieldReader& r) {
    r.ComponentRef("sprite", c.sprite);
    r.ComponentRef("effect", c.effect);
    r.Object("suggest", c.suggest);
    r.Object("posCut", c.posCut);
    r.Read("timeCut", c.timeCut);
  });
  // The authored scale is not a field either; Awake copies it from the transform.
  registry.Add<PulseScale>("PulseScale", [](PulseScale& c, FieldReader& r) {
    r.Read("scaleTo", c.scaleTo);
    r.Read("time", c.time);
  });
}

}  // namespace rp
