#pragma once
// FoundationFamily: foundation in two tools. The bottle (Foundation) drops foundation on
// marked points of the face, then hands over to the puff (ApplyFoundation), which pats the
// drops out over the whole face. A resumed level finds the foundation on and the points gone
// once the action is done.
#include "core/tools/tool_family.h"

namespace rp {

class FoundationFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "foundation"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The bottle and the puff need as many points as they count, and a layer to pat.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
