#pragma once
// MasksFamily: the paint-progress surface, the before/after slider and the peel-off overlays
// with their page curl. It brings no tool of its own: the brushes, masks, patches and
// bandages of the other families paint on its surface and peel its overlays.
#include "core/tools/tool_family.h"

namespace rp {

class MasksFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "masks"; }
  void RegisterComponents(ComponentRegistry& registry) const override;
};

}  // namespace rp
