/*
 * Drives one round from the home screen through a level and back, using delayed calls for the
 * timed steps. Awake hands the sequencer a HomeFlowLink; StartNextLevel swaps the screens and
 * loads the character; at the end the sequencer reaches ShowPhotoPanel through the link, and that
 * leads to ReturnHome. The level number comes from prefs each time, so nothing about the current
 * level is kept in this object. Managers are looked up at the moment of use and most may be
 * absent.
 */
#include "ui/screens/home_flow.h"

#include <string>

#include "engine/render/screenshots.h"
#include "core/character/back_ground_controller.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/time_play_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "ui/screens/ui_panels_hook.h"

namespace rp {

namespace {

// The sequencer holds its screen flow by shared pointer; the flow belongs to its scene
// object, so the sequencer gets this forwarder, which goes quiet once the flow is gone.
class HomeFlowLink : public IScreenFlow {
 public:
  explicit HomeFlowLink(HomeFlow* flow) : flow_(flow) {}
  // Unlike the calls below, this one does not look at flow_, so the covered work still runs after
  // the flow is gone.
  void RunFade(std::function<void()> onCovered) override {
    // No curtain to draw yet: the covered work runs on the next frame, never inside the call.
    DelayUtils::DelaySeconds(0, std::move(onCovered));
  }
  void ShowPhotoPanel() override {
    if (HomeFlow* f = flow_.get()) f->ShowPhotoPanel();
  }
  void HideCoinPanel() override {
    if (HomeFlow* f = flow_.get()) UiPanelsHook::Of(f->engine()).ActiveCoinPanel(false);
  }
  void HideMakeUpScreen() override {
    if (HomeFlow* f = flow_.get()) f->ActiveMakeUp(false);
  }

 private:
  Ref<HomeFlow> flow_;
};

}  // namespace

GameObject* HomeFlow::Home() { return homePanel ? homePanel.get() : &gameObject(); }

void HomeFlow::Awake() {
  link_ = std::make_shared<HomeFlowLink>(this);
  GameFlowHooks::Of(engine()).SetScreenFlow(link_);
  if (Button* play = buttonStart.get()) play->onClick.AddListener(*this, [this] { StartNextLevel(); });
  else Log().error("home screen \"{}\": no Play button (buttonStart), so no level can be started", gameObject().name());
  ActiveMakeUp(false);
  Home()->SetActive(true);
}

void HomeFlow::OnDestroy() {
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  // Another flow may have been installed since Awake. Clearing without this comparison would
  // remove that one instead of ours.
  if (&hooks.screenFlow() == link_.get()) hooks.SetScreenFlow(nullptr);
}

// With nothing stored yet the answer is 1, the first level.
int HomeFlow::CUR_LEVEL_STORY() const { return engine().prefs().GetInt(kKeyCurrentLevelStory, 1); }

void HomeFlow::ActiveMakeUp(bool _active) {
  if (GameObject* screen = makeUpScreen.get()) screen->SetActive(_active);
}

void HomeFlow::StartNextLevel() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  const int level = CUR_LEVEL_STORY();
  // Levels count from 1, so the last one is still playable: with 10 characters, level 10 goes on
  // and 11 stops here, before any screen or pref has changed.
  if (level > manager->NUMBER_CHARATER()) {
    Log().info("See you soon: all {} story levels are finished", manager->NUMBER_CHARATER());
    return;
  }
  Home()->SetActive(false);
  engine().prefs().SetInt(kKeyLevelStory, level);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // Goes into the analytics event and nothing else; the level starts the same way for either
  // answer. Without a save object it is reported as "no".
  const bool replay = save && save->CheckLevelIsReplay(level);
  GameFlowHooks::Of(engine()).analytics().LogEvent("start_level_" + std::to_string(level), {{"replay", replay ? "yes" : "no"}});
  Log().info("start_level_{}", level);
  if (TimePlayController* clock = TimePlayController::Instance()) clock->StartCountTimePlay();
  // A fresh start and a resume come up the same way: there is no story scene to play
  // first, and the character itself restores what a resumed level had done.
  if (save) save->CheckLevelPlayIsNew(level);
  ActiveMakeUp(true);
  if (BackGroundController* backgrounds = BackGroundController::Instance()) backgrounds->ActiveBGGameplay(true);
  manager->LoadCharaterByLevel(level);
  // The delayed call holds a Ref and not `this`, so it can tell when the flow was destroyed during
  // the wait.
  Ref<HomeFlow> self(this);
  DelayUtils::DelaySeconds(kBeforeShotDelay, [self] {
    if (self) Screenshots::Take(self->engine(), "before_makeover");
  });
}

void HomeFlow::ShowPhotoPanel() {
  Ref<HomeFlow> self(this);
  // The second wait starts inside the first, which fixes the order: the photo is asked for at 0.75
  // s and the way home begins at 1.25 s. ReturnHome destroys the character, so it must not come
  // before the photo.
  DelayUtils::DelaySeconds(kPhotoDelay, [self] {
    if (!self) return;
    Screenshots::Take(self->engine(), "after_makeover");
    DelayUtils::DelaySeconds(kHomeDelay, [self] {
      if (self) self->ReturnHome();
    });
  });
}

void HomeFlow::ReturnHome() {
  if (TimePlayController* clock = TimePlayController::Instance()) clock->EndCompleteTimePlay();
  RxManager::Channels(engine()).ViewCameraByTypeZoom.Publish(TypeZoom::Default);
  if (GameManager* manager = GameManager::Instance()) {
    // Each call adds one, so ReturnHome must run once per finished makeover.
    manager->SetCNT_PLAY_DONE(manager->CNT_PLAY_DONE() + 1);
    manager->DestroyCharacter();
  }
  if (BackGroundController* backgrounds = BackGroundController::Instance()) {
    backgrounds->ActiveBGStoryEnd(false);
    backgrounds->ActiveBGGameplay(false);
  }
  ActiveMakeUp(false);
  Home()->SetActive(true);
  UiPanelsHook::Of(engine()).ActiveCoinPanel(true);
}

}  // namespace rp
