#pragma once
// EyesFamily: the eyes, their open and closed states and the contact lenses. It brings the
// lens case (Len); the eye states it registers serve every family that works near the eyes.
// The lenses a resumed level skips come back as the saved pick, so it restores nothing else.
#include "core/tools/tool_family.h"

namespace rp {

class EyesFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "eyes"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  // The lens case needs an eye to serve and a cap for every eye.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
