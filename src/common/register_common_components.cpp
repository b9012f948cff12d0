/*
 * Ties each component type to the name it is registered under, with a reader for those that take
 * fields. A reader receives the component and a FieldReader, and fills public members by field
 * name.
 */
#include "common/register_common_components.h"

#include "common/de_spawn_by_time.h"
#include "common/delay_destroy.h"
#include "common/fix_layer_setting.h"
#include "common/flip_custom.h"
#include "common/pool_identify.h"
#include "common/rotate.h"
#include "common/smart_pool.h"
#include "common/spring_effect_option.h"
#include "engine/component_registry.h"

namespace rp {

void RegisterCommonComponents(ComponentRegistry& registry) {
  registry.Add<SmartPool>("SmartPool");
  registry.Add<PoolIdentify>("PoolIdentify");
  registry.Add<DelayDestroy>("DelayDestroy", [](DelayDestroy& c, FieldReader& r) { r.Read("timeDelay", c.timeDelay); });
  registry.Add<DeSpawnByTime>("DeSpawnByTime", [](DeSpawnByTime& c, FieldReader& r) { r.Read("time", c.time); });
  // Only the two tuning values are read; displacement, velocity and step coefficients are running
  // state and start from their defaults.
  registry.Add<SpringEffectOption>("SpringEffectOption", [](SpringEffectOption& c, FieldReader& r) {
    r.Read("frequency", c.frequency);
    r.Read("dampingRatio", c.dampingRatio);
  });
  // Rotate's angle is taken from the object when it starts, so it has no template field.
  registry.Add<Rotate>("Rotate");
  registry.Add<FixLayerSetting>("FixLayerSetting");
  // The field names another component, so it goes through ComponentRef into a Ref instead of being
  // read as a plain value.
  registry.Add<FlipCustom>("FlipCustom", [](FlipCustom& c, FieldReader& r) { r.ComponentRef("book", c.book); });
}

}  // namespace rp
