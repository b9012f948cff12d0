#pragma once
// HelpHerPanelHook: the per-engine help-her panel the character opens for a level not yet
// begun. The story installs its panel at start-up and tests install recording fakes; until
// one is set (or after null is set) there is none, and the character starts the makeover
// by itself.
#include <memory>

#include "core/flow/i_help_her_panel.h"

namespace rp {

class Engine;

class HelpHerPanelHook {
 public:
  // The engine's panel, or null when none is set.
  static IHelpHerPanel* Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IHelpHerPanel> panel);

 private:
  std::shared_ptr<IHelpHerPanel> panel_;
};

}  // namespace rp
