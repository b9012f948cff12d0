/*
 * Registers the bonus component types and sets the hook that starts a bonus level. The panel is
 * looked up at each call, not at installation, and the hook does nothing when the manager or panel
 * is absent.
 */
#include "bonus/install_bonus.h"

#include "bonus/bonus_level_panel.h"
#include "bonus/register_bonus_components.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void InstallBonus(Engine& engine) {
  RegisterBonusComponents(engine.Service<ComponentRegistry>());
  ScreenHooks::Of(engine).startBonusLevel = [] {
    UIManager* ui = UIManager::Existing();
    GameObject* panel = ui ? ui->BonusLevelPanel() : nullptr;
    if (BonusLevelPanel* bonus = panel ? panel->GetComponentInChildren<BonusLevelPanel>(true) : nullptr)
      bonus->StartBonusLevel();
  };
}

}  // namespace rp
