/*
 * Lists the wound-care tools, puts wounds in their finished state without playing the tools, and
 * checks that a tool and a character fit together. Finishing goes through the same Hide and
 * TreatMent calls the tools make, so both routes leave a wound in the same state.
 */
#include "features/wound_care/wound_care_family.h"

#include "engine/game_object.h"
#include "features/wound_care/cleaning_forcep.h"
#include "features/wound_care/register_wound_components.h"
#include "features/wound_care/scar.h"
#include "features/wound_care/scratch.h"

namespace rp {

std::vector<ToolFamily::KindTool> WoundCareFamily::Tools() const {
  return {{TypeOfAction::CleaningForcep, "Templates/Tools/CleaningForcep"},
          {TypeOfAction::Bandage, "Templates/Tools/Bandage"},
          {TypeOfAction::BandageScratch, "Templates/Tools/BandageScratch"}};
}

void WoundCareFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterWoundComponents(registry); }

void WoundCareFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  switch (kind) {
    case TypeOfAction::CleaningForcep:
    // Both kinds belong to one treatment, so either finishes the scratch completely, with
    // TreatMent setting doneObject and switching the object off after Hide.
    case TypeOfAction::BandageScratch:
      for (IScratch* scratch : character.GetComponentsInChildren<IScratch>(true)) {
        scratch->Hide();
        scratch->TreatMent();
      }
      break;
    case TypeOfAction::Bandage:
      // Asks for Scar and not IScar, because Scratch implements IScar too and would be healed
      // along with the scars.
      for (Scar* scar : character.GetComponentsInChildren<Scar>(true)) scar->TreatMent();
      break;
    default: break;
  }
}

std::vector<ToolFamily::ToolProblem> WoundCareFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                                 GameObject& character) const {
  // Problems are gathered without stopping at the first, so forceps with no scratch, no bandage
  // and a speed of 0 report three.
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::CleaningForcep) {
    if (character.GetComponentsInChildren<Scratch>(true).empty())
      problems.push_back({"CleaningForcep", "", "the forceps clean a scratch, and the character has none (Scratch)"});
    if (const CleaningForcep* forceps = tool.GetComponent<CleaningForcep>(); forceps && !forceps->bandage)
      problems.push_back({"CleaningForcep", "bandage", "the forceps bring no bandage for the scratch"});
    // The stain grows by speed times the frame time, so at zero or less it cannot reach the full
    // alpha that calls Finish.
    if (const CleaningForcep* forceps = tool.GetComponent<CleaningForcep>(); forceps && forceps->speed <= 0)
      problems.push_back({"CleaningForcep", "speed", "the swab's stain never grows"});
  }
  if (kind == TypeOfAction::Bandage && character.GetComponentsInChildren<Scar>(true).empty())
    problems.push_back({"Bandage", "", "the bandage heals a scar, and the character has none (Scar)"});
  return problems;
}

}  // namespace rp
