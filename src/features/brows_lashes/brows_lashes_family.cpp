/*
 * Lists the tools of the brow and lash actions with their templates, passes component registration
 * on, and finishes the razor's work on a resumed level.
 */
#include "features/brows_lashes/brows_lashes_family.h"

#include "engine/game_object.h"
#include "features/brows_lashes/i_brows_lashes_features.h"
#include "features/brows_lashes/register_brows_lashes_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> BrowsLashesFamily::Tools() const {
  return {{TypeOfAction::BrushEyebrow, "Templates/Tools/BrushEyebrow"},
          {TypeOfAction::EyeLash, "Templates/Tools/EyeLashTool"},
          {TypeOfAction::Mascara, "Templates/Tools/MascaraTool"}};
}

void BrowsLashesFamily::RegisterComponents(ComponentRegistry& registry) const {
  RegisterBrowsLashesComponents(registry);
}

void BrowsLashesFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  // Other kinds return untouched; the razor alone has a finished look to set here.
  if (kind != TypeOfAction::Razor) return;
  // `true` includes inactive brows in the search, so a hidden one is finished too.
  for (IEyebrow* brow : character.GetComponentsInChildren<IEyebrow>(true)) brow->ForceFinish();
}

}  // namespace rp
