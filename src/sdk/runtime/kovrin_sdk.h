#pragma once
// KovrinSdk: the whole publisher SDK as the game runs it: the core, its analytics and the
// force-update check, started in the order the SDK expects. The game makes it once its
// engine exists (before anything is shown), calls StartServices once the first scene is
// up, Frame after every engine frame, OnFocus when the app goes to the background or comes
// back, and Quit when it ends. The clock, transport and platform services in `parts` and
// the engine must outlive it.
#include <chrono>
#include <memory>

#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/force_update/core_popup_force_update.h"

namespace rp {
class Engine;
}

namespace kovrin {

class KovrinSdk {
 public:
  // How long quitting waits for sends under way.
  static constexpr std::chrono::milliseconds kQuitGrace{3000};

  KovrinSdk(const KovrinCoreParts& parts, rp::Engine& engine);
  KovrinSdk(const KovrinSdk&) = delete;
  KovrinSdk& operator=(const KovrinSdk&) = delete;
  ~KovrinSdk();

  void StartServices();
  void Frame() { core_.host().Update(); }
  void OnFocus(bool hasFocus) { core_.host().OnApplicationFocus(hasFocus); }
  // The game ends: what is queued gets one last batch (a quit, unlike a trip to the
  // background, ends the process), then a last game stop saves what is left and the data
  // pool; the sends under way get up to kQuitGrace in all, then everything stops.
  void Quit();

  KovrinCore& core() { return core_; }
  KAnalytics& analytics() { return analytics_; }

 private:
  KovrinCore core_;
  KAnalytics analytics_;
  CorePopupForceUpdate forceUpdate_;
  bool quit_ = false;
};

}  // namespace kovrin
