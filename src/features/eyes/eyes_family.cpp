/*
 * Offers the lens case as the tool for the Len action, registers the eye components and checks
 * that a case fits its character. The check compares the caps in the case with the character's
 * eyes.
 */
#include "features/eyes/eyes_family.h"

#include <string>

#include "engine/game_object.h"
#include "features/eyes/eye.h"
#include "features/eyes/len_box.h"
#include "features/eyes/register_eye_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> EyesFamily::Tools() const {
  return {{TypeOfAction::Len, "Templates/Tools/LenBox"}};
}

void EyesFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterEyeComponents(registry); }

std::vector<ToolFamily::ToolProblem> EyesFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                            GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind != TypeOfAction::Len) return problems;
  const LenBox* box = tool.GetComponent<LenBox>();
  // A tool without a LenBox gives no findings here.
  if (!box) return problems;
  // Eyes on inactive objects are left out of this count.
  const size_t eyes = character.GetComponentsInChildren<Eye>(false).size();
  if (eyes == 0) problems.push_back({"LenBox", "", "the lens case serves the eyes, and the character has none (Eye)"});
  else if (box->ListCap.size() < eyes)
    problems.push_back({"LenBox", "ListCap",
                        "the case has " + std::to_string(box->ListCap.size()) + " lens cap(s) for the character's " +
                            std::to_string(eyes) + " eyes"});
  return problems;
}

}  // namespace rp
