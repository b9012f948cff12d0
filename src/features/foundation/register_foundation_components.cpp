/*
 * Maps template fields onto the foundation components, one reader per type, and reports content
 * errors as it reads. The tools first load the fields they share with other tools, then their own.
 * ReadCount serves both the bottle and the puff, so their counts follow the same rule.
 */
#include "features/foundation/register_foundation_components.h"

#include <string>

#include "core/tools/register_tool_components.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/foundation/apply_foundation.h"
#include "features/foundation/face_after_foundation_cream.h"
#include "features/foundation/foundation.h"
#include "features/foundation/pos_foundation.h"
#include "features/foundation/water_drop.h"
#include "features/masks/register_scratch_components.h"

namespace rp {

namespace {

// A count the tool cannot finish without: read, or reported as missing or below 1.
void ReadCount(FieldReader& r, int& out) {
  // Returns after reporting a missing count, so the default left in `out` is not range-checked and
  // reported a second time.
  if (!r.Has("countCream")) {
    r.Error("countCream", "missing: the number of drop points the tool works, without which it never finishes");
    return;
  }
  r.Read("countCream", out);
  // A count of 0 is still stored in `out` and then reported; 1 is the smallest that passes.
  if (out < 1) r.Error("countCream", "must be at least 1, found " + std::to_string(out));
}

}  // namespace

void RegisterFoundationComponents(ComponentRegistry& registry) {
  registry.Add<Foundation>("Foundation", [](Foundation& c, FieldReader& r) {
    LoadToolFields(c, r);
    ReadCount(r, c.countCream);
    r.Read("offset", c.offset);
    r.ComponentRef("skeleton", c.skeleton);
    r.Asset("waterDrop", c.waterDrop);
    r.Object("posShoot", c.posShoot);
    ReadTypeOfAction(r, "nextTool", c.nextTool);
    r.Read("creamEvent", c.creamEvent);
  });
  // Takes no reader: the fall time is a constant, and the distance and the landing callback come
  // with each Shooting call.
  registry.Add<WaterDrop>("WaterDrop");
  registry.Add<PosFoundation>("PosFoundation", [](PosFoundation& c, FieldReader& r) {
    r.ComponentRef("cream", c.cream);
    r.Object("suggest", c.suggest);
  });
  registry.Add<ApplyFoundation>("ApplyFoundation", [](ApplyFoundation& c, FieldReader& r) {
    LoadPaintToolFields(c, r);
    // Tests presence alone, so a value that is there but unusable is not reported by this check.
    if (!r.Has("minCompleteProgress"))
      r.Error("minCompleteProgress", "missing: the share of the face the puff must pat, without which it has no end");
    ReadCount(r, c.countCream);
    r.ComponentRef("skeleton", c.skeleton);
  });
  registry.Add<FaceAfterFoundationCream>("FaceAfterFoundationCream", [](FaceAfterFoundationCream& c, FieldReader& r) {
    r.ComponentRef("faceFoundation", c.faceFoundation);
    r.Object("_diabled", c._diabled);
  });
}

}  // namespace rp
