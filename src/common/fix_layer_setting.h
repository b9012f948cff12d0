#pragma once
// Marks an overlay that is open over the makeover: while the flag is set the tool drag
// holds still. Enabling any FixLayerSetting sets the flag, disabling any clears it (the
// last change wins, there is no count). The flag is per engine.
#include "engine/component.h"

namespace rp {

class FixLayerSetting : public Component {
 public:
  // The flag of the current engine (false when there is none).
  static bool IsActive();
  // The flag of `engine`.
  static bool IsActive(Engine& engine);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rp
