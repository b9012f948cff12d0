#pragma once
// ShavingFamily: the brow razor (Razor), which shaves the untidy brows before the new ones
// are painted, and the beard shave: the shaving brush (ShaveFoam) lathers the stubble and
// hands over to the beard razor (RazorBeard), which clears the foam. Its feature is the
// beard; a resumed level finds it shaved after the lather, as the razor's pass belongs to
// the same action.
#include "core/tools/tool_family.h"

namespace rp {

class ShavingFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "shaving"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
};

}  // namespace rp
