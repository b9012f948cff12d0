#pragma once
// FaceMasksFamily: the sheet mask and the eye patches. It brings the mask box (SkinMask),
// which brings out the mask brush (BrushMask), and the eye-patch tool (EyeMask); its
// features are the mask's layers with the dull skin under them, and the dark circles under
// the eyes with their coordinator. A resumed level finds the mask peeled and the circles
// gone once their actions are done.
#include "core/tools/tool_family.h"

namespace rp {

class FaceMasksFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "face_masks"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The box needs a brush to bring out and a mask on the face to lay; the patches need dark
  // circles and their coordinator.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
