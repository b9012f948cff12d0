/*
 * Binds each component name to its class and to a loader that copies template fields into the
 * members. The tools first load the fields they share with other tools, then their own; the
 * features on the face read only references to the layers and objects they switch or fade. The
 * moisturiser brush is registered here, but the box that brings it out is not.
 */
#include "features/cleansing/register_cleansing_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "features/cleansing/brush_moiture.h"
#include "features/cleansing/cleanser_bubble.h"
#include "features/cleansing/clear_foam.h"
#include "features/cleansing/face_after_moiture.h"
#include "features/cleansing/foam_cleanser.h"
#include "features/cleansing/hand_cleanser.h"
#include "features/cleansing/hand_moiture.h"
#include "features/cleansing/pos_cream_cleanser.h"
#include "features/cleansing/pos_moiture.h"
#include "features/cleansing/shower.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

namespace {

// Shared by both pairs of hands, so a field added here reaches the cleansing and the moisturising
// hands alike.
void LoadHands(HandCleanser& c, FieldReader& r) {
  LoadToolFields(c, r);
  r.ComponentRef("animator", c.animator);
  r.Read("speed", c.speed);
  ReadTypeOfAction(r, "clearFoam", c.clearFoam);
}

}  // namespace

// The names are spelled as text, separately from the class and member names, so renaming a member
// in C++ does not rename its field, and the two have to be kept matched by hand.
void RegisterCleansingComponents(ComponentRegistry& registry) {
  registry.Add<FoamCleanser>("FoamCleanser", [](FoamCleanser& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.Read("countCream", c.countCream);
    r.Read("offset", c.offset);
    r.ComponentRef("skeleton", c.skeleton);
    // Lets a template choose the tool that follows the bottle; the member's initial value is
    // HandClean.
    ReadTypeOfAction(r, "hand", c.hand);
    r.Read("creamEvent", c.creamEvent);
  });
  registry.Add<PosCreamCleanser>("PosCreamCleanser", [](PosCreamCleanser& c, FieldReader& r) {
    r.ComponentRef("cream", c.cream);
    r.Object("suggest", c.suggest);
  });
  registry.Add<HandCleanser>("HandCleanser", LoadHands);
  // HandMoiture has no fields of its own and is loaded through its base class.
  registry.Add<HandMoiture>("HandMoiture", [](HandMoiture& c, FieldReader& r) { LoadHands(c, r); });
  registry.Add<CleanserBubble>("CleanserBubble", [](CleanserBubble& c, FieldReader& r) {
    r.ComponentRef("sprite", c.sprite);
    r.Object("effectBubble", c.effectBubble);
    r.Object("disable", c.disable);
  });
  // The sponge is a PaintTool, so it takes the paint tools' loader and adds nothing to it.
  registry.Add<ClearFoam>("ClearFoam", [](ClearFoam& c, FieldReader& r) { LoadPaintToolFields(c, r); });
  registry.Add<BrushMoiture>("BrushMoiture", [](BrushMoiture& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.Read("countCream", c.countCream);
    // The brush's counterpart of the bottle's "hand": the kind brought in after the last dab.
    ReadTypeOfAction(r, "nextTool", c.nextTool);
    r.ComponentRef("creamBrush", c.creamBrush);
  });
  registry.Add<PosMoiture>("PosMoiture", [](PosMoiture& c, FieldReader& r) {
    r.ComponentRef("cream", c.cream);
    r.Object("suggest", c.suggest);
  });
  registry.Add<Shower>("Shower", [](Shower& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("skeleton", c.skeleton);
  });
  registry.Add<FaceAfterMoiture>("FaceAfterMoiture",
                                 [](FaceAfterMoiture& c, FieldReader& r) { r.ComponentRef("sprite", c.sprite); });
}

}  // namespace rp
