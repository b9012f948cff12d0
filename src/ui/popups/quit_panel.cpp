/*
 * Records a quit and brings the home screen back. Quit locks its button, logs and stores the fail
 * count, closes the popup, then hands the change of screens to the loading transition. The
 * bookkeeping comes first, so it is kept even when there is no UIManager to run that transition.
 */
#include "ui/popups/quit_panel.h"

#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/level_pictures.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

std::string FailKey(int _level) { return QuitPanel::COUNT_FAIL_LEVEL_X + std::to_string(_level); }

}  // namespace

// Gives the number the next fail is logged with: the first quit reads 1, logs 1 and stores 2; the
// second logs 2.
int QuitPanel::CountFail(Engine& engine, int _level) { return engine.prefs().GetInt(FailKey(_level), 1); }

void QuitPanel::Awake() {
  Popup::Awake();
  for (Button* close : {buttonExit.get(), buttonCancel.get()})
    if (close) close->onClick.AddListener(*this, [this] { OnExit(); });
  if (Button* quit = buttonQuit.get()) quit->onClick.AddListener(*this, [this] { Quit(); });
}

void QuitPanel::OnEnable() {
  Popup::OnEnable();
  if (Button* quit = buttonQuit.get()) quit->interactable = true;
  PreloadHomeScreens(engine());  // home is a tap away
}

void QuitPanel::Quit() {
  if (Button* quit = buttonQuit.get()) {
    if (!quit->IsInteractable()) return;
    quit->interactable = false;  // one quit per opening
  }
  Engine& e = engine();
  GameFlowHooks& hooks = GameFlowHooks::Of(e);
  hooks.publisherLog().SendAdLog(AdLogType::Interstitial, "quitMakeUp", hooks.story().GetLevelStory());
  const int level = AdsManager::LEVEL(e);
  const int fails = CountFail(e, level);
  hooks.analytics().LogLevelFail(level, fails);
  e.prefs().SetInt(FailKey(level), fails + 1);
  e.prefs().Save();
  OnExit();
  UIManager* ui = UIManager::Existing();
  if (!ui) return;
  // The callback captures nothing and looks the UIManager up again, so it doesn't depend on this
  // popup still existing when it runs.
  ui->ActiveTransitionByLoad([] {
    UIManager* ui = UIManager::Existing();
    if (!ui) return;
    ui->ActiveHomePanel(true);
    if (const auto& salon = ScreenHooks::Of(ui->engine()).activeSalon) salon(true);
    ui->ActiveMakeUp(false);
    ui->ActiveHelpHerPanel(false);
    RxManager::DestroyToolMakeUp().Publish(true);
  });
}

}  // namespace rp
