// The story list: what each level's item shows, choosing a level from it, and the way past
// the last level.
#include "story/story_select_panel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/localization/localization.h"
#include "story/i_story.h"
#include "story/story_select_item.h"
#include "story_world.h"
#include "ui/screens/home_panel.h"
#include "ui/screens/screen_hooks.h"

namespace rp::test {
namespace {

// Opens the real list template over the two levels of StoryWorld. Tests change a level's saved
// record first and then reopen the list, since the items take their state from the records when
// the list comes up.
class StoryList : public StoryWorld {
 protected:
  StoryList() { listObject = Open("StorySelectPanel"); }
  void OpenList() {
    // Switching the list off first matters: SetActive(true) on a list that is already active would
    // not enable it again. The wait outlasts the slide, so a tap lands on an item at rest.
    listObject->SetActive(false);
    listObject->SetActive(true);
    Wait(StorySelectPanel::kSlideDuration + 0.05f);
  }
  // The list's item of a level (the list must have been opened once).
  StorySelectItem& Item(int level) {
    // Inactive items are searched too, so the lookup does not depend on what is visible. It
    // returns a reference and so has no null to give back; a missing level ends the test with an
    // exception.
    for (StorySelectItem* item : listObject->GetComponentsInChildren<StorySelectItem>(true))
      if (item->_idLevel == level) return *item;
    throw std::runtime_error("no item for level " + std::to_string(level));
  }
  DataIdSaveMakeUp& Record(int level) { return *SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(level); }
  // Looks at the whole chain of parents, so an icon that is switched on inside a hidden parent
  // counts as not shown.
  bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }
  int Stories() { return int(storyPanel->GetComponentsInChildren<IStory>(true).size()); }

  GameObject* listObject = nullptr;
};

TEST_F(StoryList, EachLevelShowsItsPictureTextsAndProgress) {
  struct Case {
    int progress;
    bool done;
    const char* percent;
  };
  // At 0 and 40 the undone icon and the percentage show; at 100 the done icon takes their place.
  // The last case has no percent text because its label is hidden.
  for (const Case& c : {Case{0, false, "0%"}, Case{40, false, "40%"}, Case{100, true, nullptr}}) {
    Record(2).progress = c.progress;
    OpenList();
    StorySelectItem& item = Item(2);
    EXPECT_EQ(Shown(item.iconDone.get()), c.done) << c.progress;
    EXPECT_EQ(Shown(item.iconUndone.get()), !c.done) << c.progress;
    EXPECT_EQ(Shown(item.progress.get()), !c.done) << c.progress;
    if (c.percent) {
      EXPECT_EQ(item.progress->text, c.percent);
    }
  }
  StorySelectItem& item = Item(2);
  EXPECT_EQ(item.textLevel->text, "Level 2");
  EXPECT_EQ(item.intro->text, *Localization::Of(engine).GetTranslation("INTRO_2"));
  EXPECT_EQ(item.nameCharacter->text, "Zoe");
  EXPECT_NE(item.frameStory->sprite, nullptr);
  EXPECT_TRUE(item.buttonRef->interactable);
  EXPECT_FALSE(item._lock->activeSelf());
}

TEST_F(StoryList, TextsFallBackToEnglishAndTheKeyWithoutATable) {
  OpenList();
  Localization::Of(engine).SetTable(nullptr);
  Localization::Of(engine).SetCurrentLanguage("English");  // the items re-fill their texts
  EXPECT_EQ(Item(1).textLevel->text, "Level 1");
  EXPECT_EQ(Item(1).intro->text, "INTRO_1");
}

TEST_F(StoryList, ALevelLeftPartWayResumesWithoutItsStory) {
  // One finished step marks the level as begun, so choosing it brings the character on directly
  // and must leave both saved values as they are.
  Record(2).cntDoneStep = 1;
  Record(2).progress = 40;
  OpenList();
  Tap(Item(2).buttonRef->gameObject());
  WaitLoad();
  EXPECT_FALSE(listObject->activeSelf());
  EXPECT_EQ(Stories(), 0);
  ASSERT_NE(CurrentCharacter(), nullptr);
  EXPECT_EQ(CurrentCharacter()->name(), "Character2");
  EXPECT_EQ(story().LEVELSTORY(), 2);
  EXPECT_EQ(Record(2).progress, 40);
  EXPECT_EQ(Record(2).cntDoneStep, 1);
  EXPECT_NE(std::find(recorder->calls.begin(), recorder->calls.end(), "event start_level_2 replay=no"), recorder->calls.end());
}

TEST_F(StoryList, AFinishedLevelPlaysItsStoryAgainFromTheStart) {
  // Starts from a blank record so that nothing else saved for the level plays a part, then marks
  // it as finished once before.
  Record(1) = DataIdSaveMakeUp{};
  Record(1).replay = true;
  Record(1).cntDoneStep = 3;
  Record(1).progress = 100;
  StorySelectPanel::PlayLevel(engine, 1);
  WaitLoad();
  WaitForStory();
  EXPECT_EQ(Stories(), 1);
  EXPECT_EQ(CurrentCharacter(), nullptr);  // the story brings her on at its end
  // Playing again clears the progress and the step count but keeps the replay mark, which is also
  // what the start event reports as replay=yes.
  EXPECT_EQ(Record(1).progress, 0);
  EXPECT_EQ(Record(1).cntDoneStep, 0);
  EXPECT_TRUE(Record(1).replay);
  EXPECT_NE(std::find(recorder->calls.begin(), recorder->calls.end(), "event start_level_1 replay=yes"), recorder->calls.end());
}

TEST_F(StoryList, PastTheLastLevelStartSaysSeeYouSoonAndOpensTheList) {
  std::vector<std::string> notes;
  ScreenHooks::Of(engine).showNoti = [&](const std::string& text) { notes.push_back(text); };
  GameObject* home = Open("HomePanel");
  // UpdateCurrentLevelStory works on the current level, so the level is set before each call. With
  // 1 and 2 both finished, no character is left for a third level.
  story().SetLEVELSTORY(1);
  GameFlowHooks::Of(engine).story().UpdateCurrentLevelStory();
  story().SetLEVELSTORY(2);
  GameFlowHooks::Of(engine).story().UpdateCurrentLevelStory();  // both levels are finished
  // Cleared after the setup so that the empty check at the end covers the start button alone.
  recorder->calls.clear();

  home->GetComponent<HomePanel>()->OnClickStart();
  Wait(StorySelectPanel::kSlideDuration);
  EXPECT_EQ(notes, (std::vector<std::string>{"See you soon"}));
  EXPECT_TRUE(listObject->activeSelf());
  EXPECT_NEAR(RectTransform::Of(*listObject).anchoredPosition().x, 0, 0.01f);
  EXPECT_EQ(Stories(), 0);
  EXPECT_TRUE(recorder->calls.empty());  // no level started, nothing logged
}

TEST_F(StoryList, BackSlidesTheListAway) {
  OpenList();
  EXPECT_NEAR(RectTransform::Of(*listObject).anchoredPosition().x, 0, 0.01f);
  Tap(listObject->GetComponent<StorySelectPanel>()->buttonBack->gameObject());
  // The tap takes two frames, so the list is still sliding here and has to stay active; it is
  // switched off when the slide ends.
  EXPECT_TRUE(listObject->activeSelf());
  Wait(StorySelectPanel::kSlideDuration);
  EXPECT_FALSE(listObject->activeSelf());
}

}  // namespace
}  // namespace rp::test
