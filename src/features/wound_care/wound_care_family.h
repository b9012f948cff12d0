#pragma once
// WoundCareFamily: the scratch and the scar. The forceps (CleaningForcep) clean the scratch
// with their swab, then bring out the scratch's bandage (BandageScratch); a scar takes its
// bandage directly (Bandage). Each bandage is peeled off, leaving healed skin. A resumed
// level finds the scratch and the scar healed once their actions are done.
#include "core/tools/tool_family.h"

namespace rp {

class WoundCareFamily final : public ToolFamily {
 public:
  const char* Name() const override { return "wound_care"; }
  std::vector<KindTool> Tools() const override;
  void RegisterComponents(ComponentRegistry& registry) const override;
  // The forceps' action ends with the scratch bandaged and peeled: the scratch is gone, not
  // just cleaned. The scar bandage's action heals every scar.
  void ForceFinishAction(TypeOfAction kind, GameObject& character) const override;
  // The forceps need a scratch and the bandage they bring; a scar bandage needs a scar.
  std::vector<ToolProblem> CheckTool(TypeOfAction kind, GameObject& tool, GameObject& character) const override;
};

}  // namespace rp
