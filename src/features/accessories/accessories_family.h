#pragma once
// AccessoriesFamily: the outfit and the jewellery, and the glasses she arrives with. It
// brings no tool: the shirt, head-accessory, earring and necklace picks are worn at once
// from the option list, and the glasses are swiped off the face. A resumed level finds the
// glasses gone after their action; the saved picks are worn again by their picks.
#include "core/tools/tool_family.h"

namespace rp {

class AccessoriesFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "accessories"; }
  std::vector<TypeOfAction> KindsWithoutTool() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The glasses action needs glasses on the face; each pick needs the feature that wears it.
  std::vector<ToolProblem> CheckWithoutTool(TypeOfAction kind, GameObject& character) const override;
};

}  // namespace rp
