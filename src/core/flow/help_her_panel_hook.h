#pragma once
// HelpHerPanelHook: the per-engine help-her panel the character opens for a level not yet
// begun. It starts as the stand-in (DefaultHelpHerPanel); the story installs its panel at
// start-up and tests install recording fakes. Setting null restores the stand-in.
#include <memory>

#include "core/flow/i_help_her_panel.h"

namespace rp {

class Engine;

class HelpHerPanelHook {
 public:
  // The engine's panel (the stand-in until one is set).
  static IHelpHerPanel& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IHelpHerPanel> panel);

 private:
  std::shared_ptr<IHelpHerPanel> panel_;
};

}  // namespace rp
