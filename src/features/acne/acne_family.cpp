/*
 * Connects the acne tools and features to the shared tool system. Tools maps two actions to their
 * templates, and ForceFinishAction puts the character into the look an action leaves behind,
 * without playing it. CheckTool compares a tool with the character and returns the mismatches as
 * data; an empty list means none was found.
 */
#include "features/acne/acne_family.h"

#include <string>

#include "engine/game_object.h"
#include "features/acne/acne.h"
#include "features/acne/acne_stick.h"
#include "features/acne/black_nose.h"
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
    // The stick and the cleanser share one result. Each pimple is hidden on its own before the
    // group is switched off, so pimples on a character without an IAcneParent are finished too.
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

std::vector<ToolFamily::ToolProblem> AcneFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                            GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::StickAcne) {
    const AcneStick* stick = tool.GetComponent<AcneStick>();
    const size_t pimples = character.GetComponentsInChildren<Acne>(false).size();
    // The test for less than 1 comes before the cast, because a negative count cast to size_t
    // would become huge. A stick waiting for 3 is reported when the character has 2 pimples but
    // not when it has 5, since spare pimples do not stop it from finishing.
    if (stick && (stick->countAcne < 1 || size_t(stick->countAcne) > pimples))
      problems.push_back({"AcneStick", "countAcne",
                          "the stick waits for " + std::to_string(stick->countAcne) + " pimple(s), the character has " +
                              std::to_string(pimples)});
  }
  if (kind == TypeOfAction::BrushAcnePeek && !character.GetComponentInChildren<BlackNose>(false))
    problems.push_back({"BrushAcnePeek", "", "the brush lays a nose strip, and the character has no blackheads (BlackNose)"});
  return problems;
}

}  // namespace rp
