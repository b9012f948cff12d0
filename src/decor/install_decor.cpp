/*
 * Registers the component types, then fills the hooks through which the screens reach the salon.
 * The hooks capture nothing: each looks up its manager or panel at the moment of the call, so a
 * call made while there is none does nothing, or answers false or 0.
 */
#include "decor/install_decor.h"

#include "decor/decor_manager.h"
#include "decor/decor_panel.h"
#include "decor/register_decor_components.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

// Null without a UI manager, a panel object or a DecorPanel under it, so callers test the result.
DecorPanel* Panel() {
  UIManager* ui = UIManager::Existing();
  GameObject* panel = ui ? ui->DecorPanel() : nullptr;
  return panel ? panel->GetComponentInChildren<DecorPanel>(true) : nullptr;
}

}  // namespace

void InstallDecor(Engine& engine) {
  RegisterDecorComponents(engine.Service<ComponentRegistry>());
  ScreenHooks& hooks = ScreenHooks::Of(engine);
  hooks.activeSalon = [](bool _active) {
    if (UIManager* ui = UIManager::Existing()) ui->ActiveDecorPanel(_active);
  };
  hooks.openDecor = [] {
    if (DecorPanel* panel = Panel()) panel->ActiveDecorPanel();
  };
  hooks.canUpgradeDecor = [] {
    DecorManager* manager = DecorManager::Existing();
    return manager && manager->CheckCanUpgradeDecor();
  };
  hooks.curPercentDecor = [] {
    DecorManager* manager = DecorManager::Existing();
    return manager ? manager->GetPercentDecor() : 0;
  };
}

}  // namespace rp
