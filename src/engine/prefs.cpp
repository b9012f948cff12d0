#include "engine/prefs.h"

namespace rp {
Prefs::Prefs(std::string dataDir) : dataDir_(std::move(dataDir)) {}
}  // namespace rp
