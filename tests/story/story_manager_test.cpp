// Loading a level's story and playing it through to the makeover screen.
#include "story/story_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "story/i_story.h"
#include "story/text_controller.h"
#include "story_world.h"
#include "support/log_capture.h"

namespace rp::test {
namespace {

class StoryPlay : public StoryWorld {
 protected:
  // The story line on screen (the latest one switched on), or null.
  TextController* Line() {
    TextController* shown = nullptr;
    for (TextController* line : engine.scene().FindObjectsOfType<TextController>()) shown = line;
    return shown;
  }
  // Waits for the next line to come up, then taps twice: the whole line, then on.
  void ReadLine() {
    TextController* before = Line();
    for (int i = 0; i < 240 && (Line() == before || !Line()); ++i) Frames(1);
    ASSERT_NE(Line(), nullptr);
    ASSERT_NE(Line(), before) << "no new line came up";
    TapScreen();
    ASSERT_TRUE(Line()->canSkip);
    TapScreen();
  }
  int Stories() { return int(storyPanel->GetComponentsInChildren<IStory>(true).size()); }
};

TEST_F(StoryPlay, LoadsTheStoryAndItsPicturesOnLaterFramesUnderTheStoryPanel) {
  story().LoadStoryByLevel(2);
  EXPECT_TRUE(storyPanel->activeSelf());
  EXPECT_EQ(story().LEVELSTORY(), 1);
  EXPECT_EQ(story().curStory(), nullptr);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"event level_2_track step=0", "checkpoint 1"}));
  EXPECT_EQ(GameManager::Instance()->NUMBER_CHECK_POINT(), 2);
  // The template, then its six pictures (four scenes, the caption and its mark), a frame each.
  EXPECT_EQ(WaitForStory(), 7);
  EXPECT_EQ(story().LEVELSTORY(), 2);
  EXPECT_EQ(Stories(), 1);
}

TEST_F(StoryPlay, OfTwoLoadsInARowOnlyTheLaterShows) {
  story().LoadStoryByLevel(1);
  story().LoadStoryByLevel(2);
  WaitForStory();
  Frames(10);
  EXPECT_EQ(Stories(), 1);
  EXPECT_EQ(story().LEVELSTORY(), 2);
  // And the next load takes the old story off screen.
  story().LoadStoryByLevel(1);
  WaitForStory();
  EXPECT_EQ(Stories(), 1);
  EXPECT_EQ(story().LEVELSTORY(), 1);
}

TEST_F(StoryPlay, ALevelWithoutAStoryComesOnWithoutIt) {
  // Far past the shipped stories.
  constexpr int kLevel = 20;
  std::vector<std::shared_ptr<Template>>& characters = GameManager::Instance()->ListCharacter;
  while (characters.size() < size_t(kLevel)) {
    const std::string name = "Character" + std::to_string(characters.size() + 1);
    characters.push_back(Template::FromJson({{"name", name}}, name));
  }
  LogCapture log;
  story().LoadStoryByLevel(kLevel);
  Frames(2);
  EXPECT_EQ(log.Count("level 20: the story cannot be shown; the level starts without it"), 1);
  ASSERT_NE(CurrentCharacter(), nullptr);
  EXPECT_EQ(CurrentCharacter()->name(), "Character20");
  EXPECT_EQ(story().LEVELSTORY(), kLevel);
  EXPECT_FALSE(storyPanel->activeSelf());
}

TEST_F(StoryPlay, ScenesFadeInWithTheirLinesAndTheLastLineBringsTheCharacter) {
  int toolsCleared = 0;
  RxManager::Channels(engine).DestroyToolMakeUp.Subscribe([&](bool on) { toolsCleared += on ? 1 : 0; });
  story().LoadStoryByLevel(1);
  WaitForStory();
  ASSERT_EQ(storyPanel->transform().children().size(), 1u);
  GameObject& root = storyPanel->transform().children().front()->gameObject();
  ASSERT_TRUE(root.FindChild("Scene1")->activeSelf());
  EXPECT_FALSE(root.FindChild("Scene2")->activeSelf());
  EXPECT_EQ(Line(), nullptr);  // the line waits for its scene to fade in
  for (int i = 0; i < 3; ++i) ReadLine();
  EXPECT_TRUE(root.FindChild("Scene3")->activeSelf());
  WaitFade();
  ASSERT_NE(CurrentCharacter(), nullptr);
  EXPECT_EQ(CurrentCharacter()->name(), "Character1");
  EXPECT_FALSE(root.activeSelf());  // kept until the next story load
  EXPECT_NE(story().curStory(), nullptr);
  EXPECT_FALSE(storyPanel->activeSelf());
  EXPECT_EQ(toolsCleared, 1);
  EXPECT_EQ(recorder->vibrations, 3);
}

TEST_F(StoryPlay, TheLastTwoLinesOfStory2ShareTheLastSceneAndItsPictureChanges) {
  story().LoadStoryByLevel(2);
  WaitForStory();
  GameObject& root = storyPanel->transform().children().front()->gameObject();
  GameObject& scene = *root.FindChild("Scene3");
  ReadLine();
  ReadLine();
  ReadLine();  // the second-to-last line
  EXPECT_FALSE(scene.FindChild("Picture")->activeSelf());
  EXPECT_TRUE(scene.FindChild("Bonngu")->activeSelf());
  EXPECT_FALSE(scene.FindChild("Caption")->activeSelf());
  EXPECT_TRUE(scene.FindChild("CaptionLast")->activeSelf());
  EXPECT_EQ(Line(), scene.FindChild("CaptionLast")->GetComponent<TextController>());
  EXPECT_TRUE(scene.activeSelf());
  TapScreen();  // the last line, whole
  TapScreen();  // and on: the story ends
  WaitFade();
  ASSERT_NE(CurrentCharacter(), nullptr);
  EXPECT_EQ(CurrentCharacter()->name(), "Character2");
}

}  // namespace
}  // namespace rp::test
