/*
 * Shares ownership of the engine's help-her panel; Of hands out a plain pointer that callers must
 * check for null.
 */
#include "core/flow/help_her_panel_hook.h"

#include "engine/engine.h"

namespace rp {

IHelpHerPanel* HelpHerPanelHook::Of(Engine& engine) { return engine.Service<HelpHerPanelHook>().panel_.get(); }

void HelpHerPanelHook::Set(Engine& engine, std::shared_ptr<IHelpHerPanel> panel) {
  engine.Service<HelpHerPanelHook>().panel_ = std::move(panel);
}

}  // namespace rp
