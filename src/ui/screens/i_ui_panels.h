#pragma once
// IUiPanels: the screen manager's panel switches that the makeover screen and the
// step-done panel use (the quit popup, the settings panel, the coin counter). The screen
// manager fills this in; until then the stand-in only notes the requests.
namespace rp {

class IUiPanels {
 public:
  virtual ~IUiPanels() = default;
  // Opens (true) or closes the quit popup.
  virtual void AcitveQuitPanel(bool _active) = 0;
  // Opens (true) or closes the settings panel.
  virtual void ActiveSetttingPanel(bool _active) = 0;
  // Shows (true) or hides the coin counter.
  virtual void ActiveCoinPanel(bool _active) = 0;
};

}  // namespace rp
