/*
 * Offers the buttons that move a makeover on and turns their taps into sequencer calls or channel
 * messages. Offer brings a button in when its channel publishes, and Withdraw takes it out on the
 * tap, before or after the message as each handler needs. A flag shared through the engine hides
 * the home and settings buttons during the first play and is cleared when the panel is disabled.
 */
#include "ui/options/make_up_panel.h"

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "ui/screens/anim_ui.h"
#include "ui/screens/ui_panels_hook.h"

namespace rp {

namespace {
// Held as an engine service, so the flag outlives this panel and can be set before the panel is
// enabled.
struct FirstPlayAtMakeUp {
  bool value = false;
};

void NextAction() {
  if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->NextAction();
}
}  // namespace

bool MakeUpPanel::FIRST_PLAY_AT_MAKE_UP(Engine& engine) { return engine.Service<FirstPlayAtMakeUp>().value; }

void MakeUpPanel::SetFIRST_PLAY_AT_MAKE_UP(Engine& engine, bool value) { engine.Service<FirstPlayAtMakeUp>().value = value; }

void MakeUpPanel::Awake() {
  if (Button* next = buttonNextAction.get())
    next->onClick.AddListener(*this, [this, next] {
      // Out first: should the next action end at once, its own offer must win.
      Withdraw(*next);
      NextAction();
    });
  if (Button* choose = buttonChoose.get())
    choose->onClick.AddListener(*this, [this, choose] {
      // Withdrawn before publishing, so an offer made in response to the message is not undone by
      // this handler.
      Withdraw(*choose);
      RxManager::Channels(engine()).ClickButtonChoose.Publish(true);
    });
  if (Button* done = buttonChooseFinal.get())
    done->onClick.AddListener(*this, [this, done] {
      // The next action waits kDelayNextAfterDone seconds, while the final choice is published
      // right away.
      DelayUtils::DelaySeconds(kDelayNextAfterDone, NextAction);
      Withdraw(*done);
      RxManager::Channels(engine()).ClickButtonChooseFinal.Publish(true);
    });
  if (buttonHome)
    buttonHome->onClick.AddListener(*this, [this] { UiPanelsHook::Of(engine()).AcitveQuitPanel(true); });
  if (buttonSetting)
    buttonSetting->onClick.AddListener(*this, [this] { UiPanelsHook::Of(engine()).ActiveSetttingPanel(true); });

  RxChannels& rx = RxManager::Channels(engine());
  // The three offers ignore the published bool: false brings the button in just as true does.
  rx.DoneActionMakeUp.Subscribe(*this, [this](bool) { Offer(buttonNextAction); });
  rx.ShowButtonChoose.Subscribe(*this, [this](bool) { Offer(buttonChoose); });
  rx.ShowButtonChooseFinal.Subscribe(*this, [this](bool) { Offer(buttonChooseFinal); });
  rx.ShowButtonSetting.Subscribe(*this, [this](bool show) {
    // During the first play a request to show the settings button is overruled, in line with
    // OnEnable.
    if (buttonSetting) buttonSetting->gameObject().SetActive(show && !FIRST_PLAY_AT_MAKE_UP(engine()));
  });
}

void MakeUpPanel::OnEnable() {
  UiPanelsHook::Of(engine()).ActiveCoinPanel(false);
  const bool showMenus = !FIRST_PLAY_AT_MAKE_UP(engine());
  if (buttonHome) buttonHome->gameObject().SetActive(showMenus);
  if (buttonSetting) buttonSetting->gameObject().SetActive(showMenus);
}

// Ends the first play when the panel is first disabled, so the next OnEnable shows both menu
// buttons.
void MakeUpPanel::OnDisable() { SetFIRST_PLAY_AT_MAKE_UP(engine(), false); }

// The button takes taps only after its entry animation has ended, or at once when it has none. The
// callback holds a reference of its own because the button may be destroyed while the animation
// runs.
void MakeUpPanel::Offer(const Ref<Button>& button) {
  Button* b = button.get();
  if (!b) return;
  AnimUI* anim = AnimOf(*b);
  if (!anim) {
    b->interactable = true;
    return;
  }
  Ref<Button> target = button;
  anim->Action([target] {
    if (target) target->interactable = true;
  });
}

void MakeUpPanel::Withdraw(Button& button) {
  if (AnimUI* anim = AnimOf(button)) anim->ReverseAnim();
  // Switched off at once, without waiting for the reverse animation, so a second tap on the way
  // out does nothing.
  button.interactable = false;
}

AnimUI* MakeUpPanel::AnimOf(Button& button) { return button.gameObject().GetComponentInChildren<AnimUI>(true); }

}  // namespace rp
