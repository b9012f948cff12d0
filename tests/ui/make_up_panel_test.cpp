// The makeover screen's next, home and settings buttons.
#include <gtest/gtest.h>

#include "core/sequencer/step_make_up_handle.h"
#include "ui/options/make_up_panel.h"
#include "ui_scene.h"

namespace rp::test {
namespace {

using K = TypeOfAction;

// Checks the makeover screen's buttons by publishing on the event channels and tapping, then
// reading the sequencer's action count, the buttons' state and the recorded panel calls. Each test
// assigns screen from Open before it uses ButtonOf, which dereferences it.
class MakeUpScreen : public UiScene {
 protected:
  Button& ButtonOf(const char* name) { return *Child(*screen, name).GetComponent<Button>(); }
  GameObject* screen = nullptr;
};

TEST_F(MakeUpScreen, NextButtonComesInWhenAnActionIsDoneAndATapStartsTheNextAction) {
  screen = Open("MakeUpPanel");
  auto script = std::make_shared<StepsMakeUp>();
  // Three actions in one step, so the tap moves the count from 0 to 1 without ending the step.
  script->ListStepsMakeUp = {Step{{K::Hair, K::Shirt, K::Necklace}}};
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  sequencer->SetStepMakeUp(script, 0);
  Button& next = ButtonOf("ButtonNextAction");
  EXPECT_FALSE(OnScreen(next.gameObject()));

  // Publishes by hand what a finished action would announce, so no makeover tool is needed.
  RxManager::Channels(engine).DoneActionMakeUp.Publish(true);
  Wait(0.25f);
  Tap(next);  // still sliding in: not yet tappable
  EXPECT_EQ(sequencer->countAction(), 0);
  Wait(0.3f);
  EXPECT_TRUE(OnScreen(next.gameObject()));
  EXPECT_TRUE(next.interactable);

  Tap(next);
  EXPECT_EQ(sequencer->countAction(), 1);
  EXPECT_FALSE(next.interactable);
  Tap(next);  // on its way out: ignored
  EXPECT_EQ(sequencer->countAction(), 1);
  Wait(0.6f);
  EXPECT_FALSE(OnScreen(next.gameObject()));
}

TEST_F(MakeUpScreen, HomeAndSettingsShowExceptDuringTheFirstMakeover) {
  for (bool first : {false, true}) {
    SCOPED_TRACE(first ? "first makeover" : "later makeover");
    // Set in each round and before the screen opens, because closing the screen clears the flag
    // again.
    MakeUpPanel::SetFIRST_PLAY_AT_MAKE_UP(engine, first);
    panels->calls.clear();
    screen = Open("MakeUpPanel");
    EXPECT_EQ(panels->calls, (std::vector<std::string>{"coins off"}));
    GameObject& home = Child(*screen, "ButtonHome");
    GameObject& settings = Child(*screen, "ButtonSetting");
    EXPECT_EQ(home.activeSelf(), !first);
    EXPECT_EQ(settings.activeSelf(), !first);

    RxChannels& rx = RxManager::Channels(engine);
    rx.ShowButtonSetting.Publish(false);
    EXPECT_FALSE(settings.activeSelf());
    // Asking for the settings button does not override the first makeover: it stays hidden there.
    rx.ShowButtonSetting.Publish(true);
    EXPECT_EQ(settings.activeSelf(), !first);

    screen->SetActive(false);
    EXPECT_FALSE(MakeUpPanel::FIRST_PLAY_AT_MAKE_UP(engine));
    // Removes this round's screen, so the next round starts with one of its own.
    engine.scene().Destroy(screen);
    engine.Tick(kDt);
  }
}

TEST_F(MakeUpScreen, HomeOpensTheQuitPopupAndSettingsTheSettingsPanel) {
  screen = Open("MakeUpPanel");
  panels->calls.clear();
  Tap(ButtonOf("ButtonHome"));
  Tap(ButtonOf("ButtonSetting"));
  EXPECT_EQ(panels->calls, (std::vector<std::string>{"quit on", "settings on"}));
}

}  // namespace
}  // namespace rp::test
