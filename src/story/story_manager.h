#pragma once
// StoryManager: the story levels. It shows the two stored level counters (the level being
// played, "LEVELSTORY", and the next level to play, "CURRENT_LEVEL_STORY", kept for the
// whole game by StoryCounters behind GameFlowHooks::story()), shows the story that frames
// a level, and brings the level's makeover on when the story ends. The screens reach it
// through ScreenHooks (InstallStory).
#include <memory>
#include <string>
#include <vector>

#include "common/singleton_dont_destroy.h"
#include "engine/ref.h"

namespace rp {

class IStory;
class IStoryLevels;
class Template;

class StoryManager : public SingletonDontDestroy<StoryManager> {
 public:
  static constexpr const char* kTypeName = "StoryManager";

  // The level whose makeover ended last had been completed before.
  bool isReplay() const;
  // The story on screen (inactive once it has ended, until the next story load), or null.
  IStory* curStory() const;

  int LEVELSTORY() const;
  void SetLEVELSTORY(int _level);
  int CUR_LEVEL_STORY() const;

  // Shows the story of a level: the story panel comes up at once, the story's template
  // ("Story/Story" + level) loads on a later frame, then its pictures one a frame (each is
  // a full-screen picture to rasterise, so no frame takes them all), and then the story is
  // built and plays itself; the level becomes the one being played when it is built. A
  // level without a story template is logged and brought on without one. Of two loads
  // asked for in a row, only the later shows.
  void LoadStoryByLevel(int _level);
  // A makeover ended (the sequencer asks): see StoryCounters::UpdateCurrentLevelStory.
  void UpdateCurrentLevelStory();
  // Takes the current story off screen, if there is one.
  void DestroyCurrentStory();
  // What the end of a story does while the screen is covered: leftover tools go, the story
  // panel goes, and the makeover screen, the gameplay background and the character of
  // `_level` come up; the character then asks for help.
  void ShowMakeUp(int _level);

 private:
  IStoryLevels& counters() const;
  // Loads the pictures still to load, one a frame, then builds the story.
  void LoadPictures(int _ticket, int _level, std::shared_ptr<Template> story, std::vector<std::string> pictures);
  void BuildStory(int _level, const std::shared_ptr<Template>& story);

  Ref<GameObject> curStory_;
  int loadsAsked_ = 0;  // story loads asked for so far; a load that is not the last is dropped
};

}  // namespace rp
