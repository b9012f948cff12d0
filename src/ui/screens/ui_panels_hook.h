#pragma once
// UiPanelsHook: the per-engine panel switches. It starts as the stand-in (DefaultUiPanels);
// the screen manager installs itself at start-up and tests install recording fakes.
// Setting null restores the stand-in.
#include <memory>

#include "ui/screens/i_ui_panels.h"

namespace rp {

class Engine;

class UiPanelsHook {
 public:
  // The engine's panel switches (the stand-in until some are set).
  static IUiPanels& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IUiPanels> panels);

 private:
  std::shared_ptr<IUiPanels> panels_;
};

}  // namespace rp
