// Popups hold the game still while they are open, each with a pause of its own, and the
// transitions cover a change of screen and run it exactly once.
#include "ui/screens/popup.h"

#include <gtest/gtest.h>

#include "common/delay_utils.h"
#include "common/game_pause.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "ui/screens/transition_panel.h"
#include "ui_scene.h"

namespace rp::test {
namespace {

class Popups : public UiScene {
 protected:
  Popup* Make(const char* name) {
    GameObject* go = engine.scene().CreateObject(name, &canvas->transform());
    go->SetActive(false);
    go->AddComponent<RectTransform>();
    go->AddComponent<CanvasGroup>();
    GameObject* board = engine.scene().CreateObject("Board", &go->transform());
    auto* popup = go->AddComponent<Popup>();
    popup->board = board->AddComponent<RectTransform>();
    return popup;
  }
  // Real seconds, whatever the time scale.
  void WaitReal(float seconds) { Wait(seconds); }
};

TEST_F(Popups, EachOpenPopupHoldsThePauseAndADelayedCallWaitsForTheLast) {
  Popup* settings = Make("Settings");
  Popup* rating = Make("Rating");
  int fired = 0;
  // Half a second of game time passes before the first popup has grown and holds the game.
  DelayUtils::DelaySeconds(0.8f, [&fired] { ++fired; });
  settings->gameObject().SetActive(true);
  WaitReal(0.6f);  // grown: the game is paused
  EXPECT_TRUE(GamePause::Of(engine).paused());
  EXPECT_FLOAT_EQ(engine.time().timeScale, 0);
  rating->gameObject().SetActive(true);
  WaitReal(0.6f);
  settings->OnExit();
  WaitReal(2.0f);
  EXPECT_FALSE(settings->gameObject().activeSelf());
  EXPECT_TRUE(GamePause::Of(engine).paused()) << "the rating popup still holds the game";
  EXPECT_EQ(fired, 0);
  rating->OnExit();
  WaitReal(0.6f);
  EXPECT_FLOAT_EQ(engine.time().timeScale, 1);
  WaitReal(0.35f);
  EXPECT_EQ(fired, 1);
}

TEST_F(Popups, APopupSwitchedOffAnyOtherWayLetsGoOfItsPause) {
  Popup* popup = Make("Notice");
  popup->gameObject().SetActive(true);
  WaitReal(0.6f);
  ASSERT_TRUE(GamePause::Of(engine).paused());
  popup->gameObject().SetActive(false);
  EXPECT_FALSE(GamePause::Of(engine).paused());
}

TEST_F(Popups, TheFadeRunsItsChangeOnceAtBlackAndClears) {
  GameObject* root = Open("TransitionPanel");
  auto* transitions = root->GetComponent<TransitionPanel>();
  auto* black = transitions->backgroundFade.get();
  int covered = 0;
  transitions->ActiveTransitionByFade([&] {
    ++covered;
    EXPECT_FLOAT_EQ(black->color.a, 1);
  });
  Wait(0.9f);
  EXPECT_EQ(covered, 0);
  Wait(0.2f);
  EXPECT_EQ(covered, 1);
  Wait(1.0f);
  EXPECT_EQ(covered, 1);
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(Popups, TheLoadingCurtainCoversRunsItsChangeOnceAndGoes) {
  GameObject* root = Open("TransitionPanel");
  auto* transitions = root->GetComponent<TransitionPanel>();
  int covered = 0;
  transitions->ActiveTransitionByLoad([&] { ++covered; });
  Wait(0.4f);
  EXPECT_FLOAT_EQ(transitions->group->alpha, 1);
  Wait(1.2f);  // in, hold, out
  EXPECT_EQ(covered, 1);
  Wait(0.4f);
  EXPECT_EQ(covered, 1);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace rp::test
