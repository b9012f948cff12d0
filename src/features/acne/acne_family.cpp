#include "features/acne/acne_family.h"

#include "engine/game_object.h"
#include "features/acne/i_acne_features.h"
#include "features/acne/register_acne_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> AcneFamily::Tools() const {
  return {{TypeOfAction::StickAcne, "Templates/Tools/AcneStick"},
          {TypeOfAction::BrushAcnePeek, "Templates/Tools/BrushAcnePeek"}};
}

void AcneFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterAcneComponents(registry); }

void AcneFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  switch (kind) {
    case TypeOfAction::StickAcne:
    case TypeOfAction::FoamCleanser:
      for (IAcne* acne : character.GetComponentsInChildren<IAcne>(true)) acne->Hide();
      if (IAcneParent* skin = character.GetComponentInChildren<IAcneParent>(true)) skin->ForceFinish();
      break;
    case TypeOfAction::BrushAcnePeek:
      if (IBlackNose* nose = character.GetComponentInChildren<IBlackNose>(true)) nose->TreatMent();
      break;
    case TypeOfAction::Scissors:
      for (INoseHair* hair : character.GetComponentsInChildren<INoseHair>(true)) hair->ForceFinish();
      break;
    default: break;
  }
}

}  // namespace rp
