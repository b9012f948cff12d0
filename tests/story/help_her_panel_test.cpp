// The character's plea before a new makeover, and the help button that starts it.
#include "story/help_her_panel.h"

#include <gtest/gtest.h>

#include "core/flow/help_her_panel_hook.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "story/text_help_her.h"
#include "story_world.h"

namespace rp::test {
namespace {

// Opens the real panel template and gives the step handler a script of one step, so that a
// makeover is there to begin when the help button is tapped.
class Plea : public StoryWorld {
 protected:
  Plea() {
    panelObject = Open("HelpHerPanel");
    panel = panelObject->GetComponent<HelpHerPanel>();
    auto script = std::make_shared<StepsMakeUp>();
    script->ListStepsMakeUp = {Step{{TypeOfAction::Len}}};
    StepMakeUpHandle::Instance()->SetStepMakeUp(script, 0);
  }
  // Asked for the way the character asks, at its talk point.
  void Ask(Vec3 talkPoint) { HelpHerPanelHook::Of(engine)->ShowHepHer(talkPoint); }
  GameObject& Line() { return panel->textHelpHer->gameObject(); }
  GameObject& Help() { return panel->btnHelpHer->gameObject(); }

  GameObject* panelObject = nullptr;
  HelpHerPanel* panel = nullptr;
};

TEST_F(Plea, TheLineIsCentredAcrossTheScreenAtTheTalkPointsHeight) {
  // The camera is not rotated, so the screen height of a point does not depend on its x, and one
  // value computed at x = 0 serves all three talk points.
  const float expectedY = Camera::main(engine)->WorldToScreenPoint({0, 3.8f, 0}).y;
  for (float x : {-3.6f, 0.0f, 2.6f}) {
    Ask({x, 3.8f, 0});
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_FALSE(Line().activeSelf());  // the plea waits half a second
    Wait(HelpHerPanel::kDelayShowText);
    ASSERT_TRUE(Line().activeSelf()) << x;
    const Vec3 at = Line().transform().position();
    // The screen is 540 wide, so its centre is 270 whatever the talk point's x.
    EXPECT_NEAR(at.x, 270, 0.01f) << x;
    EXPECT_NEAR(at.y, expectedY, 0.01f) << x;
    // Switched off so that the next round has to bring the panel up and wait for its line afresh.
    panelObject->SetActive(false);
  }
}

TEST_F(Plea, TheHelpButtonComesWithTheWholePleaAndStartsTheMakeover) {
  Ask({2.6f, 3.8f, 0});
  Wait(HelpHerPanel::kDelayShowText);
  EXPECT_FALSE(Help().activeSelf());
  EXPECT_EQ(panel->textHelpHer->fullText, "Please help me! I have a date on Saturday and my skin is a total mess!");
  Wait(0.6f);  // typed out
  EXPECT_EQ(panel->textHelpHer->textRef->text, panel->textHelpHer->fullText);
  ASSERT_TRUE(Help().activeSelf());
  EXPECT_TRUE(recorder->calls.empty() || recorder->calls.back() != "StartGame");
  Tap(Help());
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_FALSE(Line().activeSelf());
  EXPECT_FALSE(Help().activeSelf());
  // The recorder writes "StartGame" when the step-done panel is told to load its icons; a count of
  // one shows that the tap started the makeover once.
  EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "StartGame"), 1);
}

TEST_F(Plea, APleaShownAgainBeforeItsLineCameUpReplacesTheFirst) {
  Ask({0, 3.8f, 0});
  Wait(0.25f);
  Ask({0, -2.0f, 0});
  // The first plea was due at 0.5 s and the second, asked for at 0.25 s, is due at 0.75 s. This
  // check falls at about 0.55 s, when a timer left over from the first would already have shown
  // the line; the next falls at about 0.8 s.
  Wait(0.3f);  // the first plea's half second is over, the second's is not
  EXPECT_FALSE(Line().activeSelf());
  Wait(0.25f);
  ASSERT_TRUE(Line().activeSelf());
  EXPECT_NEAR(Line().transform().position().y, Camera::main(engine)->WorldToScreenPoint({0, -2.0f, 0}).y, 0.01f);
}

}  // namespace
}  // namespace rp::test
