#pragma once
// Every setting the game reads from the --config file, with the type its value must have.
// A key not listed here is warned about and ignored; code reads a listed key through
// Engine::settings().
#include <vector>

#include "engine/settings.h"

namespace rp {

const std::vector<SettingKey>& KnownSettings();

}  // namespace rp
