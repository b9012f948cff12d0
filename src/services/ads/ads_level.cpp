/*
 * Reads the analytics level counter straight from the preference store.
 */
#include "services/ads/ads_level.h"

#include "engine/engine.h"
#include "engine/prefs.h"

namespace rp {

int AdsLevel::LEVEL(Engine& engine) { return engine.prefs().GetInt(KEY_LEVEL, 0); }

}  // namespace rp
