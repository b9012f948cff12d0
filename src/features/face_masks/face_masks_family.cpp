/*
 * Ties the SkinMask and EyeMask actions to their tool templates, their components, the finished
 * look of a resumed character and a check of the set-up. The restore reaches the features through
 * their small interfaces, while the check looks up concrete classes where it has to read their
 * fields. BrushMask is not in the tool list, since the box holds the brush as its own asset.
 */
#include "features/face_masks/face_masks_family.h"

#include "engine/game_object.h"
#include "features/face_masks/box_mask.h"
#include "features/face_masks/dark_eye_handle.h"
#include "features/face_masks/eye_dark.h"
#include "features/face_masks/i_face_mask_features.h"
#include "features/face_masks/register_face_mask_components.h"
#include "features/face_masks/skin_mask.h"

namespace rp {

std::vector<ToolFamily::KindTool> FaceMasksFamily::Tools() const {
  return {{TypeOfAction::SkinMask, "Templates/Tools/BoxMask"}, {TypeOfAction::EyeMask, "Templates/Tools/EyeMask"}};
}

void FaceMasksFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterFaceMaskComponents(registry); }

void FaceMasksFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  switch (kind) {
    case TypeOfAction::SkinMask:
      // The mask and the dull skin are looked up separately, so a character that has just one of
      // them is still restored.
      if (ISkinMask* mask = character.GetComponentInChildren<ISkinMask>(true)) mask->ForceFinish();
      if (IFaceAfterSkinMask* dull = character.GetComponentInChildren<IFaceAfterSkinMask>(true)) dull->ForceFinish();
      break;
    case TypeOfAction::EyeMask:
      // One EyeMask action treats all the circles, so its restore has to finish each of them.
      for (IEyeDark* circle : character.GetComponentsInChildren<IEyeDark>(true)) circle->ForceFinish();
      break;
    default: break;
  }
}

std::vector<ToolFamily::ToolProblem> FaceMasksFamily::CheckTool(TypeOfAction kind, GameObject& tool,
                                                                 GameObject& character) const {
  std::vector<ToolProblem> problems;
  if (kind == TypeOfAction::SkinMask) {
    const BoxMask* box = tool.GetComponent<BoxMask>();
    if (box && !box->brushMask) problems.push_back({"BoxMask", "brushMask", "the mask box has no brush to bring out"});
    const SkinMask* mask = character.GetComponentInChildren<SkinMask>(false);
    // The cream-layer test reads through this pointer, so it runs only when a mask was found. The
    // brush test above stands alone: a box without a brush on a character without a mask gives two
    // problems.
    if (!mask) problems.push_back({"BoxMask", "", "the box brings a sheet mask, and the character has none (SkinMask)"});
    else if (!mask->spriteBefore)
      problems.push_back({"BoxMask", "", "the character's sheet mask has no cream layer to paint (SkinMask.spriteBefore)"});
  }
  if (kind == TypeOfAction::EyeMask) {
    if (!character.GetComponentInChildren<DarkEyeHandle>(false))
      problems.push_back({"EyeMask", "", "the patches go where the dark-circle coordinator says, and the character has none "
                                         "(DarkEyeHandle)"});
    else if (character.GetComponentsInChildren<EyeDark>(true).empty())
      problems.push_back({"EyeMask", "", "the patches lighten dark circles, and the character has none (EyeDark)"});
  }
  return problems;
}

}  // namespace rp
