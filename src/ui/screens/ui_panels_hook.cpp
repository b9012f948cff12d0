/*
 * Set merely stores the pointer and Of fills an empty slot on request, so a reference from Of
 * should not be kept across a Set.
 */
#include "ui/screens/ui_panels_hook.h"

#include "engine/engine.h"
#include "ui/screens/default_ui_panels.h"

namespace rp {

IUiPanels& UiPanelsHook::Of(Engine& engine) {
  UiPanelsHook& hook = engine.Service<UiPanelsHook>();
  if (!hook.panels_) hook.panels_ = std::make_shared<DefaultUiPanels>();
  return *hook.panels_;
}

void UiPanelsHook::Set(Engine& engine, std::shared_ptr<IUiPanels> panels) {
  engine.Service<UiPanelsHook>().panels_ = std::move(panels);
}

}  // namespace rp
