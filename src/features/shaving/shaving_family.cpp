/*
 * Ties the three shaving action kinds to their tool templates, registers the components and puts
 * the beard in its finished state when the lather's action is force-finished.
 */
#include "features/shaving/shaving_family.h"

#include "engine/game_object.h"
#include "features/shaving/i_beard.h"
#include "features/shaving/register_shaving_components.h"

namespace rp {

std::vector<ToolFamily::KindTool> ShavingFamily::Tools() const {
  return {{TypeOfAction::Razor, "Templates/Tools/Razor"},
          {TypeOfAction::ShaveFoam, "Templates/Tools/ShavingFoam"},
          {TypeOfAction::RazorBeard, "Templates/Tools/RazorBeard"}};
}

void ShavingFamily::RegisterComponents(ComponentRegistry& registry) const { RegisterShavingComponents(registry); }

void ShavingFamily::ForceFinishAction(TypeOfAction kind, GameObject& character) const {
  // Razor and RazorBeard change nothing here: the brush's kind stands for the whole beard shave.
  if (kind != TypeOfAction::ShaveFoam) return;
  for (IBeard* beard : character.GetComponentsInChildren<IBeard>(true)) beard->ForceFinish();
}

}  // namespace rp
