/*
 * Turns layer names into back-to-front positions and positions into names through one constant
 * table.
 */
#include "engine/render/sorting_layers.h"

#include <array>

namespace rp {

namespace {
// A name's place here is its index, so SortingLayers::kDefault must stay the position of
// "Default".
constexpr std::array<const char*, 11> kLayers = {"Background", "Default", "Character", "Face",   "Makeup",    "Eyes",
                                                 "Hair",       "Accessory", "Tool",    "Effect", "Foreground"};
}

int SortingLayers::IndexOf(const std::string& name) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (name == kLayers[i]) return int(i);
  return -1;
}

const char* SortingLayers::NameOf(int index) {
  return index >= 0 && size_t(index) < kLayers.size() ? kLayers[size_t(index)] : kLayers[kDefault];
}

}  // namespace rp
