/*
 * Ties the component names used in templates to the eye-shadow and eyeliner classes, each with a
 * reader that copies its template fields into the new component. The names and field strings must
 * match the templates exactly, so renaming one here means changing the templates as well.
 */
#include "features/eye_shadow/register_eye_shadow_components.h"

#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/eye_shadow/brush_eye_liner.h"
#include "features/eye_shadow/brush_eye_shadow.h"
#include "features/eye_shadow/eye_liner.h"
#include "features/eye_shadow/eye_liner_handle.h"
#include "features/eye_shadow/eye_liner_shadow.h"
#include "features/eye_shadow/eye_shadow.h"
#include "features/eye_shadow/eye_shadow_handle.h"
#include "features/eye_shadow/purl.h"

namespace rp {

void RegisterEyeShadowComponents(ComponentRegistry& registry) {
  // No reader is given: the handle fills its eye list and pick data itself in Awake.
  registry.Add<EyeShadowHandle>("EyeShadowHandle");
  registry.Add<EyeShadow>("EyeShadow", [](EyeShadow& c, FieldReader& r) {
    r.Asset("purlClone", c.purlClone);
    r.Object("holderPurl", c.holderPurl);
    r.Read("isRight", c.isRight);
  });
  registry.Add<Purl>("Purl", [](Purl& c, FieldReader& r) { r.ComponentRef("spritePurl", c.spritePurl); });
  registry.Add<BrushEyeShadow>("BrushEyeShadow", [](BrushEyeShadow& c, FieldReader& r) {
    // The fields common to the makeup brushes are read by MakeupBrush, and only the brush's own
    // field is added here.
    MakeupBrush::LoadFields(c, r);
    r.Asset("brushEyeliner", c.brushEyeliner);
  });
  registry.Add<EyeLinerShadow>("EyeLinerShadow", [](EyeLinerShadow& c, FieldReader& r) { MakeupBrush::LoadFields(c, r); });
  registry.Add<EyeLinerHandle>("EyeLinerHandle");
  registry.Add<EyeLiner>("EyeLiner", [](EyeLiner& c, FieldReader& r) {
    r.ComponentRef("open", c.open);
    r.ComponentRef("close", c.close);
    r.Read("isRight", c.isRight);
  });
  registry.Add<BrushEyeLiner>("BrushEyeLiner", [](BrushEyeLiner& c, FieldReader& r) { MakeupBrush::LoadFields(c, r); });
}

}  // namespace rp
