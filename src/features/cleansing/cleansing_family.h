#pragma once
// CleansingFamily: cleansing and moisturising, two chains of tools handed over through the
// tool box. Cleansing: the cleanser bottle (FoamCleanser) dots cream on the face, the hands
// (HandClean) massage it into foam and the sponge (ClearFoam) wipes the foam off.
// Moisturising: a cream box (Moiture, a mask box with the moisturiser brush) whose brush
// dabs cream dots, then the hands (HandMoiture) massage them in. Washing: the shower
// (Shower) wets the hair (the hair family's wet look). A resumed level finds the
// foam gone and the dull look moisturised away once their actions are done.
#include "core/tools/tool_family.h"

namespace rp {

class CleansingFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "cleansing"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The bottle and the moisturiser brush need as many dots as they serve; the sponge needs
  // foam to wipe.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
