/*
 * Supplies the templates of the bottle and the puff but treats the pair as one action: the restore
 * and the check act on the Foundation kind alone. The restore finishes the points and the layers
 * through their interfaces. The check counts the character's points once and holds both tools
 * against that number; the puff is built from its template for this, since the tool passed in is
 * the bottle.
 */
#include "features/foundation/foundation_family.h"

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/template_builder.h"
#include "features/foundation/apply_foundation.h"
#include "features/foundation/face_after_foundation_cream.h"
#include "features/foundation/foundation.h"
#include "features/foundation/i_foundation_features.h"
#include "features/foundation/pos_foundation.h"
#include "features/foundation/register_foundation_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> FoundationFamily::Tools() const {
  return {{TypeOfAction::Foundation, "Templates/Tools/Foundation"},
          {TypeOfAction::ApplyFoundation, "Templates/Tools/ApplyFoundation"}};
}

void FoundationFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterFoundationComponents(registry); }

void FoundationFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  if (kind != TypeOfAction::Foundation) return;
  for (IPosFoundation* point : character.GetComponentsInChildren<IPosFoundation>(true)) point->ForceFinish();
  for (IFaceAfterFoundation* layer : character.GetComponentsInChildren<IFaceAfterFoundation>(true)) layer->ForceFinish();
}

std::vector<ToolFamily::ToolProblem> FoundationFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                                  GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind != TypeOfAction::Foundation) return problems;
  const int points = int(character.GetComponentsInChildren<PosFoundation>(true).size());
  // The bottle takes each point just once, so a higher count could not be reached: 5 against 4
  // points is reported, 4 against 4 is not.
  if (const Foundation* bottle = tool.GetComponent<Foundation>(); bottle && bottle->countCream > points)
    problems.push_back({"Foundation", "countCream",
                        "serves " + std::to_string(bottle->countCream) + " points, the character has " + std::to_string(points)});
  if (const Foundation* bottle = tool.GetComponent<Foundation>(); bottle && !bottle->waterDrop)
    problems.push_back({"Foundation", "waterDrop", "the bottle has no drop to let fall"});
  // The puff the bottle hands over to must be able to touch as many points.
  if (std::shared_ptr<Template> puff = ToolTemplate(tool.engine(), TypeOfAction::ApplyFoundation))
    TemplateBuilder::Inspect(tool.engine(), *puff, [&](GameObject& built) {
      // The puff's pass waits for countCream distinct points, so a count of 6 on a character with
      // 5 would keep it from ending.
      const ApplyFoundation* p = built.GetComponentInChildren<ApplyFoundation>(true);
      if (p && p->countCream > points)
        problems.push_back({"ApplyFoundation", "countCream", "waits for " + std::to_string(p->countCream) +
                                                                 " points, the character has " + std::to_string(points)});
    });
  // The puff holds no layer itself: this component hands one to the paint surface when the puff
  // arrives.
  if (character.GetComponentsInChildren<FaceAfterFoundationCream>(true).empty())
    problems.push_back({"Foundation", "", "the puff pats foundation over the face, and the character has no layer for it "
                                          "(FaceAfterFoundationCream)"});
  return problems;
}

}  // namespace rp
