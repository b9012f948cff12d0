#pragma once
// The fixed sorting layers of the game's world, back to front. A drawable's layer decides
// its place before its order within the layer does.
#include <string>

namespace rp {

class SortingLayers {
 public:
  static constexpr int kDefault = 1;  // "Default"
  // Index of a layer name (case-sensitive), or -1 when there is no such layer. The layers,
  // back to front: "Background", "Default", "Character", "Face", "Makeup", "Eyes", "Hair",
  // "Accessory", "Tool", "Effect", "Foreground".
  static int IndexOf(const std::string& name);
  // The name of a layer index; "Default" for an index out of range.
  static const char* NameOf(int index);
};

}  // namespace rp
