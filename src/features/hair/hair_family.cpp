/*
 * Ties the hair tools to the rest of the game: it lists their templates, restores finished steps
 * on a character and checks that a tool and a character fit together. The restore reaches the
 * features through their interfaces and skips those the character lacks. The checks look up the
 * concrete components instead, and gather problems in a list that stays empty when nothing is
 * wrong.
 */
#include "features/hair/hair_family.h"

#include <string>

#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "features/acne/nose_hair.h"
#include "features/hair/hair.h"
#include "features/hair/hair_beard_down.h"
#include "features/hair/i_hair_features.h"
#include "features/hair/object_cutted.h"
#include "features/hair/register_hair_components.h"
#include "features/hair/scissors.h"
#include "features/hair/tape.h"

namespace rp {

namespace {

// What keeps the pieces of one group from all being cut: none, an inactive piece, a piece
// without a trigger.
void CheckPieces(const Ref<GameObject>& group, const std::string& name, std::vector<ToolFamily::ToolProblem>& problems) {
  auto report = [&](const std::string& what) {
    problems.push_back({"ScisscorHairBeard", "", "the character's " + name + " (HairBeardDown): " + what});
  };
  if (!group) {
    report("missing, and the hair scissors cut the beard and then the long hair");
    return;
  }
  // Inactive pieces are included because HairBeardDown counts them too: one that cannot be cut
  // would keep its group's count above 0 and the stage would never end.
  const std::vector<ObjectCutted*> pieces = group->GetComponentsInChildren<ObjectCutted>(true);
  if (pieces.empty()) report("\"" + group->name() + "\" has no piece to cut (ObjectCutted)");
  for (ObjectCutted* piece : pieces) {
    // An inactive parent also makes this test fail. The trigger is looked at only for active
    // pieces, so a piece gets one report at most.
    if (!piece->gameObject().activeInHierarchy())
      report("the piece \"" + piece->gameObject().name() + "\" is inactive and can never be cut");
    else if (!piece->gameObject().GetComponentInChildren<Collider2D>(true))
      report("the piece \"" + piece->gameObject().name() + "\" has no trigger the scissors can meet");
  }
}

}  // namespace

std::vector<ToolFamily::KindTool> HairFamily::Tools() const {
  return {{TypeOfAction::Scissors, "Templates/Tools/Scissors"},
          {TypeOfAction::ScissorHairBeard, "Templates/Tools/ScissorHairBeard"},
          {TypeOfAction::Tape, "Templates/Tools/TapeTool"}};
}

void HairFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterHairComponents(registry); }

// Sets the finished look directly on the features and publishes no event itself. The lookups pass
// true so that features already switched off are found as well.
void HairFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  switch (kind) {
    case TypeOfAction::ScissorHairBeard:
      if (IHairBeard* pieces = character.GetComponentInChildren<IHairBeard>(true)) pieces->ForceFinish();
      break;
    case TypeOfAction::Shower:
      // A time of 0 makes the wet layers opaque at once instead of fading them in.
      if (IHairWet* wet = character.GetComponentInChildren<IHairWet>(true)) wet->Appear(0);
      break;
    case TypeOfAction::Tape:
      // Brings about by direct calls what the features do on DoneBrush with Tape, without the
      // fades: loose hair off, taped hair opaque, wet look off, band shown, arrival hair hidden.
      if (IHairDown* down = character.GetComponentInChildren<IHairDown>(true)) down->ForceFinish();
      if (IHairUp* up = character.GetComponentInChildren<IHairUp>(true)) up->ForceFinish();
      if (IHairWet* wet = character.GetComponentInChildren<IHairWet>(true)) wet->ForceFinish();
      if (ITape* band = character.GetComponentInChildren<ITape>(true)) band->Active();
      if (IHair* hair = character.GetComponentInChildren<IHair>(true)) hair->ForceFinish();
      break;
    default: break;
  }
}

std::vector<ToolFamily::ToolProblem> HairFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                            GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::Scissors) {
    const Scissors* scissors = tool.GetComponent<Scissors>();
    // Counts active nose hairs only, since the lookup passes false.
    const size_t hairs = character.GetComponentsInChildren<NoseHair>(false).size();
    // With 4 hairs, a count of 1 to 4 passes, while 0 and 5 are reported. The test for below 1
    // comes first, so a negative count never reaches the unsigned cast, where it would wrap to a
    // huge number.
    if (scissors && (scissors->countNoseHair < 1 || size_t(scissors->countNoseHair) > hairs))
      problems.push_back({"Scissors", "countNoseHair",
                          "the scissors wait for " + std::to_string(scissors->countNoseHair) +
                              " nose hair(s), the character has " + std::to_string(hairs)});
  }
  if (kind == TypeOfAction::ScissorHairBeard) {
    const HairBeardDown* pieces = character.GetComponentInChildren<HairBeardDown>(false);
    if (!pieces) {
      problems.push_back({"ScisscorHairBeard", "", "the hair scissors cut a beard and long hair, and the character has none (HairBeardDown)"});
    } else {
      // Checks both groups in one pass, so problems in the beard do not hide those in the long
      // hair.
      CheckPieces(pieces->beard, "beard group", problems);
      CheckPieces(pieces->longHair, "long-hair group", problems);
    }
  }
  if (kind == TypeOfAction::Tape && !character.GetComponentInChildren<Tape>(false))
    problems.push_back({"TapeTool", "", "the hair band goes on its place on the head, and the character has none (Tape)"});
  return problems;
}

std::vector<ToolFamily::ToolProblem> HairFamily::CheckWithoutTool(TypeOfAction kind, GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::Hair && !character.GetComponentInChildren<Hair>(true))
    problems.push_back({"CharacterController", "", "a hairstyle is picked, and the character has no hairstyle feature (Hair) to wear it"});
  return problems;
}

}  // namespace rp
