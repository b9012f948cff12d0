#pragma once
// EyeShadowFamily: eye shadow and eyeliner. It brings the eye-shadow brush with its palette
// (BrushEyeShadow, which calls in the thin liner brush for some picks) and the eyeliner pen
// (BrushEyeLiner); its features are each eye's shadow layers and glitter and each eye's
// liner. Both are colour actions whose finished look is the pick itself, so a resumed level
// restores them by wearing the saved picks again, which the character does; nothing else
// is left to finish.
#include "core/tools/tool_family.h"

namespace rp {

class EyeShadowFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "eye_shadow"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  // Both brushes paint two eyes, so the character needs a shadow (or a liner) for each.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
