/*
 * Ties the eye and lens components to the names templates use, most with a reader that copies
 * template fields into the component. The two lens tools load the shared tool fields first and
 * then their own, while EyeOpen and EyeCloseHandle have no fields to read.
 */
#include "features/eyes/register_eye_components.h"

#include "core/tools/register_tool_components.h"
#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/eyes/eye.h"
#include "features/eyes/eye_close.h"
#include "features/eyes/eye_close_handle.h"
#include "features/eyes/eye_handle.h"
#include "features/eyes/eye_open.h"
#include "features/eyes/len.h"
#include "features/eyes/len_box.h"

namespace rp {

void RegisterEyeComponents(ComponentRegistry& registry) {
  registry.Add<EyeHandle>("EyeHandle", [](EyeHandle& c, FieldReader& r) {
    // The seed passes through a signed int that starts from the component's own value, so a read
    // that leaves it alone changes nothing. A negative seed wraps: -1 becomes 4294967295.
    int seed = int(c.winkSeed);
    r.Read("winkSeed", seed);
    c.winkSeed = uint32_t(seed);
  });
  registry.Add<EyeOpen>("EyeOpen");
  registry.Add<EyeClose>("EyeClose", [](EyeClose& c, FieldReader& r) {
    r.ComponentRef("eyeLashClose", c.eyeLashClose);
    r.Read("isRight", c.isRight);
  });
  registry.Add<EyeCloseHandle>("EyeCloseHandle");
  registry.Add<Eye>("Eye", [](Eye& c, FieldReader& r) {
    r.Read("maxX", c.maxX);
    r.Read("maxY", c.maxY);
    r.Read("ratio", c.ratio);
    r.Object("suggest", c.suggest);
    r.Read("isRight", c.isRight);
  });
  registry.Add<LenBox>("LenBox", [](LenBox& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.Asset("len", c.len);
    r.ObjectList("ListCap", c.ListCap);
    r.Read("isRight", c.isRight);
  });
  registry.Add<Len>("Len", [](Len& c, FieldReader& r) {
    LoadToolFields(c, r);
    r.ComponentRef("sprite", c.sprite);
  });
}

}  // namespace rp
