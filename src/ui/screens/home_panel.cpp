/*
 * Runs the home screen: it wires the buttons once on waking, and on each enable restores music,
 * camera, coin counter, level label and button visibility. The slide-ins, preloading and decor
 * badge follow one frame later. Story, album and decor are reached through callbacks in
 * ScreenHooks, and a button shows only while its callback is set. Start checks the level, preloads
 * its pictures, and does the real switch inside the fade's callback, where the level either begins
 * from its story or resumes.
 */
#include "ui/screens/home_panel.h"

#include <string>

#include "audio/audio_manager.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/localization/localization.h"
#include "ui/screens/anim_ui.h"
#include "ui/screens/game_texts.h"
#include "ui/screens/level_pictures.h"
#include "ui/screens/level_start.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

void Show(const Ref<Button>& button, bool on) {
  if (Button* b = button.get()) b->gameObject().SetActive(on);
}

}  // namespace

void HomePanel::Awake() {
  // Takes the handler as a member pointer so one lambda can wire all five buttons. An empty button
  // reference is skipped.
  auto bind = [this](const Ref<Button>& button, void (HomePanel::*click)()) {
    if (Button* b = button.get()) b->onClick.AddListener(*this, [this, click] { (this->*click)(); });
  };
  bind(buttonStart, &HomePanel::OnClickStart);
  bind(buttonStory, &HomePanel::OnClickStory);
  bind(buttonAlbum, &HomePanel::OnClickAlbum);
  bind(buttonDecor, &HomePanel::OnClickDecor);
  bind(buttonSetting, &HomePanel::OnClickSetting);
  if (!buttonStart) Log().error("home screen \"{}\": no start button (buttonStart)", gameObject().name());
  // The label's text is built in code, so a language change has to rebuild it.
  Localization::Of(engine()).languageChanged().Subscribe(*this, [this](const LanguageChanged&) { RefreshTextLevel(); });
}

void HomePanel::OnEnable() {
  if (AudioManager* audio = AudioManager::Existing()) audio->PlayMusicHome();
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Default);
  if (UIManager* ui = UIManager::Existing()) ui->ActiveCoinPanel(true);
  RefreshTextLevel();
  ShowAvailableButtons();
  // Hidden until the deferred block has asked canUpgradeDecor; otherwise a badge left on from the
  // last visit would show for a frame.
  if (UiImage* badge = iconUpgradeDecor.get()) badge->gameObject().SetActive(false);
  Ref<HomePanel> self(this);
  DelayUtils::DelayOneFrame([self] {
    // The panel can be destroyed or switched off during that frame. Sliding the elements in then
    // would undo the waiting place they return to when disabled.
    if (!self || !self->isActiveAndEnabled()) return;
    for (const Ref<AnimUI>& anim : self->animsUI)
      if (AnimUI* a = anim.get()) a->Action();
    PreloadHomeScreens(self->engine());
    const auto& canUpgrade = ScreenHooks::Of(self->engine()).canUpgradeDecor;
    if (UiImage* badge = self->iconUpgradeDecor.get()) badge->gameObject().SetActive(canUpgrade && canUpgrade());
  });
}

// Written on leaving, so the clicks made during the first visit still count as first-time ones.
// LogClick tests only whether the key exists, not its value.
void HomePanel::OnDisable() { engine().prefs().SetInt(kKeyNotFirstTimeHome, 1); }

void HomePanel::ShowAvailableButtons() {
  ScreenHooks& hooks = ScreenHooks::Of(engine());
  UIManager* ui = UIManager::Existing();
  Show(buttonStory, bool(hooks.openStoryList));
  Show(buttonAlbum, bool(hooks.openAlbum));
  Show(buttonDecor, bool(hooks.openDecor));
  // Settings has no hook: its button depends on the UI manager having a panel by this name.
  Show(buttonSetting, ui && ui->Panel("SettingPanel"));
}

void HomePanel::RefreshTextLevel() {
  Text* label = textLevel.get();
  if (!label) return;
  const int level = GameFlowHooks::Of(engine()).story().GetCurrentLevelStory();
  label->text = LevelLabel(engine(), level);
}

void HomePanel::LogClick(const std::string& _word) {
  IGameAnalytics& analytics = GameFlowHooks::Of(engine()).analytics();
  // On a first visit a tap on Start logs two events, FT_Home_Click and UI_Click, both with
  // "start"; on later visits just the second.
  if (!engine().prefs().HasKey(kKeyNotFirstTimeHome)) analytics.LogEvent("FT_Home_Click", {{"action_home", _word}});
  analytics.LogEvent("UI_Click", {{"button_click", _word}});
}

void HomePanel::OnClickStart() {
  GameManager* game = GameManager::Instance();
  UIManager* ui = UIManager::Existing();
  if (!game || !ui) return;
  const int level = GameFlowHooks::Of(engine()).story().GetCurrentLevelStory();
  // With 20 characters, level 20 still starts, while 21 gives the notice and opens the story list
  // if there is one. This exit comes before LogClick, so no click is logged.
  if (level > game->NUMBER_CHARATER()) {
    ui->ShowNoti(SeeYouSoonText(engine()));
    if (const auto& open = ScreenHooks::Of(engine()).openStoryList) open();
    return;
  }
  LogClick("start");
  // Blocks a second tap, which would ask for another transition during the fade. The callback
  // turns it back on, because the same panel is used again after the level.
  if (Button* start = buttonStart.get()) start->interactable = false;
  // The level's pictures load off the main thread while the screen fades out.
  PreloadLevel(engine(), level);
  Ref<HomePanel> self(this);
  // `level` is captured by value, so the level that starts is the one checked and preloaded above.
  ui->ActiveTransitionByFade([self, level] {
    if (!self) return;
    Engine& engine = self->engine();
    if (Button* start = self->buttonStart.get()) start->interactable = true;
    if (UIManager* ui = UIManager::Existing()) ui->ActiveHomePanel(false);
    if (const auto& salon = ScreenHooks::Of(engine).activeSalon) salon(false);
    GameFlowHooks::Of(engine).story().SetLevelStory(level);
    LogLevelStart(engine, level);
    SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
    // Without a save object the level counts as new; the || stops there, so the null pointer is
    // not used. The resume branch therefore runs only when a save exists and reports the level as
    // not new.
    if (!save || save->CheckLevelPlayIsNew(level)) StartLevelFromStory(engine, level);
    else ResumeLevel(engine, level);
  });
}

void HomePanel::OnClickStory() {
  const auto& open = ScreenHooks::Of(engine()).openStoryList;
  if (!open) return;
  // Logged before opening: if the opened screen switches this panel off, OnDisable writes the
  // first-visit key and the first-time event would be lost.
  LogClick("story");
  open();
}

void HomePanel::OnClickAlbum() {
  const auto& open = ScreenHooks::Of(engine()).openAlbum;
  if (!open) return;
  LogClick("album");
  open();
}

void HomePanel::OnClickDecor() {
  const auto& open = ScreenHooks::Of(engine()).openDecor;
  if (!open) return;
  LogClick("decor");
  open();
  for (const Ref<AnimUI>& anim : animsUI)
    if (AnimUI* a = anim.get()) a->ReverseAnim();
  Ref<HomePanel> self(this);
  // The object stays on while the elements slide out. Switching it off at once would cut the
  // slides short for elements beneath it, as AnimUI::OnDisable kills the tween and jumps to the
  // waiting place.
  DelayUtils::DelaySeconds(kDelayHideForDecor, [self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void HomePanel::OnClickSetting() {
  if (UIManager* ui = UIManager::Existing()) ui->ActiveSetttingPanel(true);
}

}  // namespace rp
