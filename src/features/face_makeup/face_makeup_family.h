#pragma once
// FaceMakeupFamily: makeup on the face outside the eyes. It brings the blush brush, the
// contour brush, the two nose brushes (contour, then highlight) and the lipstick; its
// features are the blush, contour, nose and lip layers, the face decorations (worn at once
// from their pick, no tool) and the face-centre marker. A resumed level finds the contour
// and the nose painted after their actions; the blush, lips and decorations come back as
// the saved picks the character wears again.
#include "core/tools/tool_family.h"

namespace rp {

class FaceMakeupFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "face_makeup"; }
  std::vector<KindTool> Tools() const override;
  std::vector<TypeOfAction> KindsWithoutTool() const override { return {TypeOfAction::FaceDecor}; }
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // Each brush paints a layer of one feature, which the character must have.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
