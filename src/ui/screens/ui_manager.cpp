/*
 * Switches the game's screens on and off by name: a panel is an object somewhere below the one
 * this manager sits on, found by a search and then remembered. Most of the switches go through
 * SetPanel, which puts up with a panel the game does not have. Code that must not depend on this
 * class reaches it through two small forwarders, registered in Awake and withdrawn in
 * OnDestroyManager. Changes of screen are passed to the transition panel, or run uncovered when
 * there is none.
 */
#include "ui/screens/ui_manager.h"

#include "core/flow/game_flow_hooks.h"
#include "core/flow/help_her_panel_hook.h"
#include "core/flow/i_screen_flow.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/coins/coin_panel.h"
#include "ui/end_screens/done_step_panel.h"
#include "ui/end_screens/end_make_up_panel.h"
#include "ui/popups/noti_panel.h"
#include "ui/screens/i_ui_panels.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/transition_panel.h"
#include "ui/screens/ui_panels_hook.h"

namespace rp {

namespace {

// Searches depth first and does not test the root itself. A match deep under an earlier child wins
// over a later direct child: with children A and X, where A also holds an X, the one inside A is
// returned. Panel names should therefore be unique below the root.
GameObject* FindByName(const GameObject& root, const std::string& name) {
  for (Transform* child : root.transform().children()) {
    GameObject& go = child->gameObject();
    if (go.name() == name) return &go;
    if (GameObject* found = FindByName(go, name)) return found;
  }
  return nullptr;
}

// The sequencer and the makeover screen hold these by shared pointer; the manager belongs
// to its scene object, so they get forwarders that go quiet once it is gone.
class ScreenFlowLink : public IScreenFlow {
 public:
  // Keeps a Ref and not a plain pointer, because this link can outlive the manager.
  explicit ScreenFlowLink(UIManager* ui) : ui_(ui) {}
  void RunFade(std::function<void()> onCovered) override {
    // With the manager gone the callback is dropped, not run, so nothing that waits on the cover
    // happens.
    if (UIManager* ui = ui_.get()) ui->ActiveTransitionByFade(std::move(onCovered));
  }
  void ShowPhotoPanel() override {
    if (UIManager* ui = ui_.get()) ui->ActiveTakePhotoPanel(true);
  }
  void HideCoinPanel() override {
    if (UIManager* ui = ui_.get()) ui->ActiveCoinPanel(false);
  }
  void HideMakeUpScreen() override {
    if (UIManager* ui = ui_.get()) ui->ActiveMakeUp(false);
  }

 private:
  Ref<UIManager> ui_;
};

// The same arrangement for the panel switches: each call is passed on while the manager lives and
// ignored afterwards.
class UiPanelsLink : public IUiPanels {
 public:
  explicit UiPanelsLink(UIManager* ui) : ui_(ui) {}
  void AcitveQuitPanel(bool _active) override {
    if (UIManager* ui = ui_.get()) ui->AcitveQuitPanel(_active);
  }
  void ActiveSetttingPanel(bool _active) override {
    if (UIManager* ui = ui_.get()) ui->ActiveSetttingPanel(_active);
  }
  void ActiveCoinPanel(bool _active) override {
    if (UIManager* ui = ui_.get()) ui->ActiveCoinPanel(_active);
  }

 private:
  Ref<UIManager> ui_;
};

}  // namespace

void UIManager::Awake() {
  // Kept in members as well as registered, so that OnDestroyManager can tell its own links from
  // another manager's.
  screenFlow_ = std::make_shared<ScreenFlowLink>(this);
  uiPanels_ = std::make_shared<UiPanelsLink>(this);
  GameFlowHooks::Of(engine()).SetScreenFlow(screenFlow_);
  UiPanelsHook::Set(engine(), uiPanels_);
}

void UIManager::OnDestroyManager() {
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  // Only this manager's own link is withdrawn. If another manager has registered since, the
  // addresses differ and its link stays in place.
  if (&hooks.screenFlow() == screenFlow_.get()) hooks.SetScreenFlow(nullptr);
  if (&UiPanelsHook::Of(engine()) == uiPanels_.get()) UiPanelsHook::Set(engine(), nullptr);
}

GameObject* UIManager::Panel(const std::string& _name) {
  // Looking up a new name creates an empty entry, which the search below fills. A name that is not
  // found stays empty, so it is searched for again at the next call, and a panel added later is
  // still picked up.
  Ref<GameObject>& held = panels_[_name];
  if (!held) held = FindByName(gameObject(), _name);
  return held.get();
}

void UIManager::SetPanel(const std::string& _name, bool _active) {
  // Hiding a panel that does not exist is already done, so only a request to show one is logged.
  if (GameObject* panel = Panel(_name)) panel->SetActive(_active);
  else if (_active) Log().warn("UIManager: the UI root has no panel \"{}\" to show", _name);
}

void UIManager::ActiveHomePanel(bool _active) { SetPanel("HomePanel", _active); }
void UIManager::ActiveStorySelectPanel(bool _active) { SetPanel("StorySelectPanel", _active); }
// The step-done panel goes with the makeover screen, so both are switched together.
void UIManager::ActiveMakeUp(bool _active) {
  SetPanel("MakeUpPanel", _active);
  SetPanel("DoneStepPanel", _active);
}
void UIManager::ActiveStoryPanel(bool _active) { SetPanel("StoryPanel", _active); }
void UIManager::ActiveAlbumPanel(bool _active) { SetPanel("AlbumPanel", _active); }
void UIManager::ActiveHelpHerPanel(bool _active) { SetPanel("HelpHerPanel", _active); }
void UIManager::ActiveDecorPanel(bool _active) { SetPanel("DecorPanel", _active); }
void UIManager::ActiveCoinPanel(bool _active) { SetPanel("CoinPanel", _active); }
void UIManager::ActiveBonusLevlPanel(bool _active) { SetPanel("BonusLevelPanel", _active); }
void UIManager::ActiveSetttingPanel(bool _active) { SetPanel("SettingPanel", _active); }
void UIManager::AcitveQuitPanel(bool _active) { SetPanel("QuitPanel", _active); }

void UIManager::ActiveTakePhotoPanel(bool _active) {
  // Looked up directly and not through SetPanel, because a missing photo screen has a fallback
  // here and is no cause for a warning.
  if (GameObject* panel = Panel("TakePhotoPanel")) {
    panel->SetActive(_active);
    return;
  }
  // No photo screen in the game: the end screen takes the finished face from the frame.
  if (_active)
    if (EndMakeUpPanel* end = GetEndMakeUpPanel()) end->TakePhotoOfFrame();
}

void UIManager::ShowHepHer(Vec3 _position) {
  // Without a registered panel the request is dropped.
  if (IHelpHerPanel* panel = HelpHerPanelHook::Of(engine())) panel->ShowHepHer(_position);
}

void UIManager::ShowNoti(const std::string& _text) {
  ScreenHooks& hooks = ScreenHooks::Of(engine());
  // Three ways in order: the hook, then the scene's own notification panel, then a line in the
  // log, so the text is not lost.
  if (hooks.showNoti) {
    hooks.showNoti(_text);
    return;
  }
  GameObject* panel = Panel("NotiPanel");
  if (NotiPanel* noti = panel ? panel->GetComponent<NotiPanel>() : nullptr) noti->Show(_text);
  else Log().info("notification: {}", _text);
}

TransitionPanel* UIManager::Transitions() {
  GameObject* panel = Panel("TransitionPanel");
  // Null when either the panel or its component is missing; both callers below then go uncovered.
  return panel ? panel->GetComponent<TransitionPanel>() : nullptr;
}

void UIManager::ActiveTransitionByFade(std::function<void()> callback) {
  if (TransitionPanel* t = Transitions()) {
    t->ActiveTransitionByFade(std::move(callback));
    return;
  }
  Log().warn("UIManager: no transition panel; the change of screen happens uncovered");
  // Here the callback runs before this returns, whereas behind a fade it runs about a second
  // later, so callers should not count on either order. It must hold a function on this path.
  callback();
}

void UIManager::ActiveTransitionByLoad(std::function<void()> callback) {
  if (TransitionPanel* t = Transitions()) {
    t->ActiveTransitionByLoad(std::move(callback));
    return;
  }
  Log().warn("UIManager: no transition panel; the change of screen happens uncovered");
  // Runs at once, as in the fade above, so the game moves on even without a curtain.
  callback();
}

// The manager's own object carries these components, being the root of the UI.
RectTransform* UIManager::RectTrans() { return gameObject().GetComponent<RectTransform>(); }
Canvas* UIManager::GetCanvas() { return gameObject().GetComponent<Canvas>(); }

DoneStepPanel* UIManager::GetDoneStepPanel() {
  GameObject* panel = Panel("DoneStepPanel");
  // The component may sit on an object below the named panel, so its children are searched too;
  // null when there is no panel. The next two getters work the same way.
  return panel ? panel->GetComponentInChildren<DoneStepPanel>(true) : nullptr;
}

EndMakeUpPanel* UIManager::GetEndMakeUpPanel() {
  GameObject* panel = Panel("EndMakeUpPanel");
  return panel ? panel->GetComponentInChildren<EndMakeUpPanel>(true) : nullptr;
}

CoinPanel* UIManager::GetCoinPanel() {
  GameObject* panel = Panel("CoinPanel");
  return panel ? panel->GetComponentInChildren<CoinPanel>(true) : nullptr;
}

// These hand out the panel's object whether or not it is showing, and null when the scene has
// none, so callers check before use.
GameObject* UIManager::StoryPanel() { return Panel("StoryPanel"); }
GameObject* UIManager::AlbumPanel() { return Panel("AlbumPanel"); }
GameObject* UIManager::DecorPanel() { return Panel("DecorPanel"); }
GameObject* UIManager::BonusLevelPanel() { return Panel("BonusLevelPanel"); }

}  // namespace rp
