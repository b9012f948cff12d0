#include "ui/screens/loading_panel.h"

#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/ui_image.h"
#include "ui/options/make_up_panel.h"
#include "ui/screens/level_pictures.h"
#include "ui/screens/level_start.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void LoadingPanel::Start() {
  ScreenHooks& hooks = ScreenHooks::Of(engine());
  if (hooks.spawnAlbumItems) hooks.spawnAlbumItems();
  // A first launch goes straight into level 1: its pictures load while the bar fills.
  if (GameManager* game = GameManager::Instance(); game && game->FIRST_PLAY()) PreloadLevel(engine(), 1);
  UiImage* bar = imageLine.get();
  if (!bar) {
    LoadingDone();
    return;
  }
  Ref<LoadingPanel> self(this);
  engine()
      .tweens()
      .Value<float>(bar, [bar] { return bar->fillAmount; }, [bar](float f) { bar->fillAmount = f; }, 1.0f, timeLoading,
                    &bar->lifeToken())
      .SetEase(Ease::InOutSine)
      .OnComplete([self] {
        if (self) self->LoadingDone();
      });
}

void LoadingPanel::LoadingDone() {
  Log().debug("Loading done !");
  ScreenHooks& hooks = ScreenHooks::Of(engine());
  if (hooks.loadingDone) hooks.loadingDone();
  UIManager* ui = UIManager::Existing();
  GameManager* game = GameManager::Instance();
  if (hooks.launchLevel && hooks.launchLevel()) {
    MakeUpPanel::SetFIRST_PLAY_AT_MAKE_UP(engine(), false);
  } else if (game && game->FIRST_PLAY()) {
    // "FIRST_PLAY_GAME" is written once this first makeover is over, so a first launch that
    // is left early still begins with the story next time.
    MakeUpPanel::SetFIRST_PLAY_AT_MAKE_UP(engine(), true);
    GameFlowHooks::Of(engine()).story().SetLevelStory(1);
    LogLevelStart(engine(), 1);
    StartLevelFromStory(engine(), 1);
  } else {
    MakeUpPanel::SetFIRST_PLAY_AT_MAKE_UP(engine(), false);
    if (ui) ui->ActiveHomePanel(true);
    if (hooks.activeSalon) hooks.activeSalon(true);
    if (ui) ui->ActiveCoinPanel(true);
  }
  gameObject().SetActive(false);
}

}  // namespace rp
