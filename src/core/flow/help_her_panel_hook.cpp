#include "core/flow/help_her_panel_hook.h"

#include "core/flow/default_help_her_panel.h"
#include "engine/engine.h"

namespace rp {

IHelpHerPanel& HelpHerPanelHook::Of(Engine& engine) {
  HelpHerPanelHook& hook = engine.Service<HelpHerPanelHook>();
  if (!hook.panel_) hook.panel_ = std::make_shared<DefaultHelpHerPanel>();
  return *hook.panel_;
}

void HelpHerPanelHook::Set(Engine& engine, std::shared_ptr<IHelpHerPanel> panel) {
  engine.Service<HelpHerPanelHook>().panel_ = std::move(panel);
}

}  // namespace rp
