/*
 * Describes the two chains and the shower to the tool box: which template builds each kind, how a
 * finished action is restored on the face, and whether a tool fits the character it is meant for.
 * Restoring goes through the feature interfaces, while the checks look for the concrete
 * components. The checks compare the counts set on the tools with what the character carries, and
 * for the cream box they have to look inside the brush's own template.
 */
#include "features/cleansing/cleansing_family.h"

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/template.h"
#include "engine/template_builder.h"
#include "features/cleansing/brush_moiture.h"
#include "features/cleansing/cleanser_bubble.h"
#include "features/cleansing/foam_cleanser.h"
#include "features/cleansing/i_cleansing_features.h"
#include "features/cleansing/pos_cream_cleanser.h"
#include "features/cleansing/pos_moiture.h"
#include "features/cleansing/register_cleansing_components.h"
#include "features/face_masks/box_mask.h"

namespace rp {

std::vector<ToolFamily::KindTool> CleansingFamily::Tools() const {
  // The moisturiser brush has no entry of its own: Moiture builds the box, and the brush comes
  // from the box's brushMask.
  return {{TypeOfAction::FoamCleanser, "Templates/Tools/FoamCleanser"},
          {TypeOfAction::HandClean, "Templates/Tools/HandCleanser"},
          {TypeOfAction::ClearFoam, "Templates/Tools/ClearFoam"},
          {TypeOfAction::Moiture, "Templates/Tools/BoxMoiture"},
          {TypeOfAction::HandMoiture, "Templates/Tools/HandMoiture"},
          {TypeOfAction::Shower, "Templates/Tools/Shower"}};
}

void CleansingFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterCleansingComponents(registry); }

// The first tool of each chain stands for the whole chain: FoamCleanser finishes the foam, Moiture
// finishes both the dots and the dull layer. The later tools and the shower fall to the default
// and change nothing.
void CleansingFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  switch (kind) {
    case TypeOfAction::FoamCleanser:
      for (ICleanserBubble* foam : character.GetComponentsInChildren<ICleanserBubble>(true)) foam->ForceFinish();
      break;
    case TypeOfAction::Moiture:
      for (IPosMoiture* dot : character.GetComponentsInChildren<IPosMoiture>(true)) dot->ForceFinish();
      for (IFaceAfterMoiture* dull : character.GetComponentsInChildren<IFaceAfterMoiture>(true)) dull->ForceFinish();
      break;
    default: break;
  }
}

namespace {

// The brush a moisturiser box brings out, built from its template without waking it.
void WithBoxBrush(GameObject& tool, const std::function<void(GameObject&)>& inspect) {
  // Without a box or a brush template `inspect` is not called, so the caller has to report a
  // missing brush itself.
  const BoxMask* box = tool.GetComponent<BoxMask>();
  if (box && box->brushMask) TemplateBuilder::Inspect(tool.engine(), *box->brushMask, inspect);
}

}  // namespace

std::vector<ToolFamily::ToolProblem> CleansingFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                                 GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::FoamCleanser) {
    const int dots = int(character.GetComponentsInChildren<PosCreamCleanser>(true).size());
    // A dot counts once and the bottle hands over only at countCream dots, so with too few it
    // would wait forever. With countCream at 3, two dots are reported and three pass.
    if (const FoamCleanser* bottle = tool.GetComponent<FoamCleanser>(); bottle && bottle->countCream > dots)
      problems.push_back({"FoamCleanser", "countCream",
                          "creams " + std::to_string(bottle->countCream) + " dots, the character has " + std::to_string(dots)});
    if (character.GetComponentsInChildren<CleanserBubble>(true).empty())
      problems.push_back({"FoamCleanser", "", "the hands massage the cream into foam, and the character has none (CleanserBubble)"});
  }
  // A missing brush, a brush of the wrong kind and too few dots are told apart, so the report
  // names the field to change.
  if (kind == TypeOfAction::Moiture) {
    const BoxMask* box = tool.GetComponent<BoxMask>();
    if (box && !box->brushMask) problems.push_back({"BoxMask", "brushMask", "the cream box has no brush to bring out"});
    const int dots = int(character.GetComponentsInChildren<PosMoiture>(true).size());
    WithBoxBrush(tool, [&](GameObject& brush) {
      const BrushMoiture* b = brush.GetComponentInChildren<BrushMoiture>(true);
      if (!b) problems.push_back({"BoxMask", "brushMask", "the cream box's brush is no moisturiser brush (BrushMoiture)"});
      else if (b->countCream > dots)
        problems.push_back({"BrushMoiture", "countCream",
                            "dabs " + std::to_string(b->countCream) + " dots, the character has " + std::to_string(dots)});
    });
  }
  return problems;
}

}  // namespace rp
