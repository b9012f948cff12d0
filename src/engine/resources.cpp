#include "engine/resources.h"

namespace rp {
Resources::Resources(std::string root) : root_(root.empty() ? std::string(RP_RESOURCES_DIR) : std::move(root)) {}
}  // namespace rp
