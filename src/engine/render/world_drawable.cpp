/*
 * Looks a sorting layer up by name and stores its index; an unknown name replaces an earlier
 * choice with the default.
 */
#include "engine/render/world_drawable.h"

#include "engine/log.h"

namespace rp {

bool WorldDrawable::SetSortingLayer(const std::string& name) {
  int index = SortingLayers::IndexOf(name);
  if (index < 0) {
    Log().warn("render: unknown sorting layer \"{}\", drawing in \"Default\"", name);
    layer_ = SortingLayers::kDefault;
    return false;
  }
  layer_ = index;
  return true;
}

}  // namespace rp
