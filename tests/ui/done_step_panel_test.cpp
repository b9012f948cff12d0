// The step-done panel between two steps: its rise, what it shows, the coins it pays and
// the start of the next step.
#include "ui/end_screens/done_step_panel.h"

#include <gtest/gtest.h>

#include "core/data/so_progress_icon.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/user_data.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui/coins/payout.h"
#include "ui/screens/screen_hooks.h"
#include "ui_scene.h"

namespace rp::test {
namespace {

using K = TypeOfAction;

// Walks a level from one step to the next and checks what the done panel shows, pays and publishes
// on the way. The fixture opens the makeover screen and the panel, then writes four event channels
// into one events log, so a test can compare both content and order. StartLevel must run before a
// test calls NextAction, because it sets the sequencer pointer. Time moves only through Wait and
// Tick, which is why the checks sit just before and just after each expected moment.
class StepPanel : public UiScene {
 protected:
  StepPanel() {
    Open("MakeUpPanel");
    panelObject = Open("DoneStepPanel");
    panel = panelObject->GetComponent<DoneStepPanel>();
    RxChannels& rx = RxManager::Channels(engine);
    rx.ShowButtonSetting.Subscribe([this](bool v) { events.push_back(std::string("settings ") + (v ? "on" : "off")); });
    rx.ActiveWinkEye.Subscribe([this](bool v) { events.push_back(std::string("wink ") + (v ? "on" : "off")); });
    rx.ViewCameraByTypeZoom.Subscribe([this](TypeZoom z) { events.push_back("zoom " + std::to_string(int(z))); });
    rx.ActiveOption.Subscribe([this](K k) { events.push_back("option " + std::string(ToString(k))); });
  }
  // A four-step level, started.
  void StartLevel() {
    // One action to a step, so a single NextAction finishes a step.
    auto script = std::make_shared<StepsMakeUp>();
    script->ListStepsMakeUp = {Step{{K::Hair}}, Step{{K::Shirt}}, Step{{K::Necklace}}, Step{{K::Earring}}};
    sequencer = StepMakeUpHandle::Instance();
    sequencer->SetStepMakeUp(script, 0);
    sequencer->StartGame();
    // Opening the panels and starting the level may already have recorded calls; clearing both
    // logs leaves only what the test itself causes.
    events.clear();
    panels->calls.clear();
  }
  // 0 when the board has risen, -1110 when it is back below the screen.
  float BoardY() { return panel->board->anchoredPosition().y; }
  Button& Collect() { return *panel->buttonCollect; }

  GameObject* panelObject = nullptr;
  DoneStepPanel* panel = nullptr;
  StepMakeUpHandle* sequencer = nullptr;
  std::vector<std::string> events;
};

TEST_F(StepPanel, RisesAfterTheStepWithItsPicturesBarAndCoinsAndCollectStartsTheNextStep) {
  StartLevel();
  const int before = UserData::MONEY(engine);
  sequencer->NextAction();  // the step's last next tap
  // Checked at 0.45 s and again at 0.55 s, which pins the panel's appearance to about half a
  // second after the step ends.
  Wait(0.45f);
  EXPECT_FLOAT_EQ(panel->group->alpha, 0);
  Wait(0.1f);
  EXPECT_FLOAT_EQ(panel->group->alpha, 1);
  EXPECT_TRUE(panel->group->blocksRaycasts);
  EXPECT_EQ(events, (std::vector<std::string>{"wink on", "zoom 0", "settings off"}));
  EXPECT_EQ(panels->calls, (std::vector<std::string>{"coins on"}));
  EXPECT_EQ(panel->iconStart->sprite, panel->dataIcon->ListIconProgress[0]);
  EXPECT_EQ(panel->iconEnd->sprite, panel->dataIcon->ListIconProgress[1]);
  EXPECT_FLOAT_EQ(panel->barFill->fillAmount, 0.5f);  // 2 of 4
  EXPECT_EQ(panel->moneyCollect->text, "Collect 50");
  // The panel is visible but the board is still rising; Collect takes taps only once the board has
  // arrived.
  EXPECT_FALSE(Collect().interactable);
  Wait(0.5f);
  EXPECT_FLOAT_EQ(BoardY(), 0);
  EXPECT_TRUE(Collect().interactable);

  events.clear();
  panels->calls.clear();
  Tap(Collect());
  // The coins are stored by the tap itself, before any time passes.
  EXPECT_EQ(UserData::MONEY(engine), before + 50);
  EXPECT_EQ(GameFlowHooks::Of(engine).stepDonePanel().Total_Money_Collect_Turn(), 50);
  EXPECT_FALSE(Collect().gameObject().activeSelf());
  Wait(1.2f);
  // Nothing is published for 1.2 s after the tap. The camera and the wink follow by 1.3 s, and the
  // next step's action by 1.8 s.
  EXPECT_TRUE(events.empty());
  Wait(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"zoom 2", "wink off"}));
  Wait(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"zoom 2", "wink off", "option Shirt", "settings on"}));
  EXPECT_EQ(panels->calls, (std::vector<std::string>{"coins off"}));
  EXPECT_FLOAT_EQ(panel->group->alpha, 0);
  EXPECT_FALSE(panel->group->blocksRaycasts);
  EXPECT_FLOAT_EQ(BoardY(), -(1160 - 50));

  // The next level starts its coin count again.
  sequencer->StartGame();
  EXPECT_EQ(GameFlowHooks::Of(engine).stepDonePanel().Total_Money_Collect_Turn(), 0);
}

// Fractions are dropped, not rounded: 50 at 35 % is 67.5 and pays 67.
TEST_F(StepPanel, CoinsGrowWithTheSalonPercentageInWholeCoins) {
  struct Case {
    int base, percent, coins;
  };
  // 5 % of 100 is 105 exactly (single-precision arithmetic would pay 104).
  for (Case c : {Case{50, 0, 50}, Case{50, 35, 67}, Case{100, 5, 105}, Case{20, 10, 22}, Case{0, 80, 0}})
    EXPECT_EQ(DoneStepPanel::CalcValueMoneyCollect(c.base, c.percent), c.coins) << c.base << " at " << c.percent << "%";

  // With no hook set the percentage reads 0, so the bonus below comes from the hook alone.
  EXPECT_EQ(CurPercentDecor(engine), 0);
  ScreenHooks::Of(engine).curPercentDecor = [] { return 35; };
  StartLevel();
  sequencer->NextAction();
  Wait(1.1f);
  EXPECT_EQ(panel->moneyCollect->text, "Collect 67");
}

TEST_F(StepPanel, ServesTheSequencerWhileItLives) {
  IStepDonePanel& served = GameFlowHooks::Of(engine).stepDonePanel();
  panel->Total_Money_Collect_Turn = 30;
  EXPECT_EQ(served.Total_Money_Collect_Turn(), 30);
  engine.scene().Destroy(panelObject);
  engine.Tick(kDt);
  // The hook must be asked again, since the old reference belonged to the destroyed panel. Only
  // its address is compared here; it is not read.
  IStepDonePanel& after = GameFlowHooks::Of(engine).stepDonePanel();
  EXPECT_NE(&after, &served);
  EXPECT_EQ(after.Total_Money_Collect_Turn(), 0);
}

}  // namespace
}  // namespace rp::test
