/*
 * Checks the network at real-time intervals and switches the overlay only when the answer differs
 * from what is shown. SetShowing keeps the canvas group, the _isShowing flag and the game's pause
 * in step; the pause is held and released in this panel's name.
 */
#include "ui/popups/no_internet_panel.h"

#include "common/game_pause.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "platform/connectivity/connectivity.h"

namespace rp {

void NoInternetPanel::Awake() {
  if (!_group) _group = gameObject().GetComponent<CanvasGroup>();
  if (!_connectBtn) _connectBtn = gameObject().GetComponentInChildren<Button>(true);
  if (Button* connect = _connectBtn.get()) connect->onClick.AddListener(*this, [this] { OpenNetworkSettings(); });
  SetShowing(false);
}

void NoInternetPanel::Update() {
  sinceCheck_ += engine().time().unscaledDeltaTime;
  if (sinceCheck_ < _timeToCheckNetwork) return;
  sinceCheck_ = 0;
  CheckNetwork();
}

void NoInternetPanel::CheckNetwork() {
  if (!SHOW_POPUP_NO_INTERNET) return;
  const bool online = Connectivity::Of(engine()).IsOnline();
  if (!online && !_isShowing) SetShowing(true);
  else if (online && _isShowing) SetShowing(false);
}

void NoInternetPanel::SetShowing(bool _show) {
  _isShowing = _show;
  // The pause below doesn't depend on the group: without one, the game is still held and released.
  if (CanvasGroup* group = _group.get()) {
    group->alpha = _show ? 1.0f : 0.0f;
    group->interactable = _show;
    group->blocksRaycasts = _show;
  }
  if (_show) GamePause::Of(engine()).Hold(engine(), this);
  else GamePause::Of(engine()).Release(engine(), this);
}

// A panel destroyed while offline would otherwise leave its hold behind and the game paused.
void NoInternetPanel::OnDestroy() { GamePause::Of(engine()).Release(engine(), this); }

void NoInternetPanel::OpenNetworkSettings() { Log().debug("This feature is only available on Android devices."); }

}  // namespace rp
