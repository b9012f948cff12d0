/*
 * Ties each accessory component's type name to a reader that fills its fields from data. The
 * quoted names are the keys looked up in that data, so they must stay in step with it even if a
 * C++ member is renamed.
 */
#include "features/accessories/register_accessory_components.h"

#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/earring.h"
#include "features/accessories/glasses.h"
#include "features/accessories/head_accessory.h"
#include "features/accessories/neck_lace.h"
#include "features/accessories/shirt.h"
#include "features/accessories/swipe_hint.h"

namespace rp {

void RegisterAccessoryComponents(ComponentRegistry& registry) {
  // _dataPos is not read here; Awake loads it for the level being played.
  registry.Add<Earring>("Earring", [](Earring& c, FieldReader& r) {
    r.ComponentRef("right", c.right);
    r.ComponentRef("left", c.left);
  });
  registry.Add<HeadAccessory>("HeadAccessory", [](HeadAccessory& c, FieldReader& r) {
    r.Object("_default", c._default);
    r.ComponentRef("_new", c._new);
  });
  registry.Add<NeckLace>("NeckLace", [](NeckLace& c, FieldReader& r) { r.ComponentRef("necklace", c.necklace); });
  registry.Add<Shirt>("Shirt", [](Shirt& c, FieldReader& r) {
    r.Object("shirtDefault", c.shirtDefault);
    r.ComponentRef("shirtNew", c.shirtNew);
  });
  // The glasses picture has no key because Awake takes it from the component's own object. The
  // touch state is also left out, as it changes during play.
  registry.Add<Glasses>("Glasses", [](Glasses& c, FieldReader& r) {
    r.Object("tutorial", c.tutorial);
    r.Read("minDistance", c.minDistance);
  });
  registry.Add<SwipeHint>("SwipeHint", [](SwipeHint& c, FieldReader& r) {
    r.Read("distance", c.distance);
    r.Read("time", c.time);
  });
}

}  // namespace rp
