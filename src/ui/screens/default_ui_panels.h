#pragma once
// The panel-switch stand-in used until the screen manager is attached: there are no quit,
// settings or coin panels to switch, so each request is noted in the debug log.
#include "ui/screens/i_ui_panels.h"

namespace rp {

class DefaultUiPanels : public IUiPanels {
 public:
  void AcitveQuitPanel(bool _active) override;
  void ActiveSetttingPanel(bool _active) override;
  void ActiveCoinPanel(bool _active) override;
};

}  // namespace rp
