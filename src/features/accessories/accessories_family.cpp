/*
 * Connects the action kinds that come without a tool to the components on the character that carry
 * them out. The picks are worn through the option event, so only Glasses is finished by force
 * here. Components are looked up among the character's children; a missing one becomes a reported
 * problem in the check, while the forced finish passes over it.
 */
#include "features/accessories/accessories_family.h"

#include "engine/game_object.h"
#include "features/accessories/earring.h"
#include "features/accessories/glasses.h"
#include "features/accessories/head_accessory.h"
#include "features/accessories/i_glass.h"
#include "features/accessories/neck_lace.h"
#include "features/accessories/register_accessory_components.h"
#include "features/accessories/shirt.h"

namespace rp {

std::vector<TypeOfAction> AccessoriesFamily::KindsWithoutTool() const {
  return {TypeOfAction::Shirt, TypeOfAction::HeadAccessory, TypeOfAction::Earring, TypeOfAction::Necklace,
          TypeOfAction::Glasses};
}

void AccessoriesFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterAccessoryComponents(registry); }

void AccessoriesFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  if (kind != TypeOfAction::Glasses) return;
  // Depends only on the IGlass interface, so no swipe state has to be known here; a character
  // without glasses is left unchanged.
  if (IGlass* glasses = character.GetComponentInChildren<IGlass>(true)) glasses->ForceFinish();
}

std::vector<ToolFamily::ToolProblem> AccessoriesFamily::CheckWithoutTool(TypeOfAction kind, GameObject& character) const {
  std::vector<ToolProblem> problems;
  // The cause comes first and the gap second, as in "a shirt is picked, and the character has no
  // shirt to change (Shirt)".
  auto need = [&](bool has, const char* feature, const char* what) {
    if (!has) problems.push_back({"CharacterController", "", std::string(what) + ", and the character has no " + feature});
  };
  switch (kind) {
    case TypeOfAction::Glasses:
      // Looked up with false, unlike the features below: glasses must be showing to be swiped,
      // while a picked feature may still be hidden.
      need(character.GetComponentInChildren<Glasses>(false) != nullptr, "glasses on (Glasses)",
           "the level waits for the glasses to be swiped off");
      break;
    case TypeOfAction::Shirt:
      need(character.GetComponentInChildren<Shirt>(true) != nullptr, "shirt to change (Shirt)", "a shirt is picked");
      break;
    case TypeOfAction::HeadAccessory:
      need(character.GetComponentInChildren<HeadAccessory>(true) != nullptr, "head accessory (HeadAccessory)",
           "a head accessory is picked");
      break;
    case TypeOfAction::Earring:
      need(character.GetComponentInChildren<Earring>(true) != nullptr, "earrings (Earring)", "earrings are picked");
      break;
    case TypeOfAction::Necklace:
      need(character.GetComponentInChildren<NeckLace>(true) != nullptr, "necklace (NeckLace)", "a necklace is picked");
      break;
    default: break;
  }
  return problems;
}

}  // namespace rp
