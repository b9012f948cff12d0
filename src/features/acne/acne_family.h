#pragma once
// AcneFamily: the acne and pore family. It brings the two-ended acne stick (StickAcne) and
// the nose-strip brush (BrushAcnePeek); its features are the pimples and their skin layer,
// the blackheads on the nose and the nose hairs. A resumed level finds the pimples gone
// after the stick or the cleanser, the nose clear after the strip and the nose hairs
// trimmed after the scissors.
#include "core/tools/tool_family.h"

namespace rp {

class AcneFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "acne"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The stick needs as many pimples as it waits for; the brush needs a nose strip to lay.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
