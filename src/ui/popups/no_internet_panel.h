#pragma once
// NoInternetPanel: the overlay that stops the game while the device has no network. Every
// _timeToCheckNetwork seconds of real time (so the checks go on while it holds the game
// still) it asks the network check: offline, it comes up over everything, takes every
// touch and pauses the game; online again, it goes and lets the game run. It does nothing
// unless SHOW_POPUP_NO_INTERNET is set. Its button would open the phone's wireless
// settings; a desktop has none, so it only says so in the log.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class CanvasGroup;

class NoInternetPanel : public Component {
 public:
  Ref<CanvasGroup> _group;         // this object's when left empty
  Ref<Button> _connectBtn;         // found among the children when left empty
  float _timeToCheckNetwork = 2;   // real seconds between checks
  bool SHOW_POPUP_NO_INTERNET = true;

  bool isShowing() const { return _isShowing; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // The connect button: the wireless settings, where the device has them.
  void OpenNetworkSettings();
  // One check of the network, and the overlay shown or hidden to match.
  void CheckNetwork();

 private:
  void SetShowing(bool _show);

  bool _isShowing = false;
  float sinceCheck_ = 0;
};

}  // namespace rp
