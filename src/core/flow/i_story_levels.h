#pragma once
// IStoryLevels: the story's two level counters as the rest of the game uses them: the
// level being played ("LEVELSTORY") and the next level to play ("CURRENT_LEVEL_STORY").
// StoryCounters is the one implementation; tests install recording fakes.
namespace rp {

class IStoryLevels {
 public:
  static constexpr const char* kKeyLevelStory = "LEVELSTORY";
  static constexpr const char* kKeyCurrentLevelStory = "CURRENT_LEVEL_STORY";

  virtual ~IStoryLevels() = default;
  // The story level being played (1-based, default 1).
  virtual int GetLevelStory() const = 0;
  // A level starts: it becomes the one being played (not flushed by itself).
  virtual void SetLevelStory(int _level) = 0;
  // The next story level to play: one past the newest finished (default 1).
  virtual int GetCurrentLevelStory() const = 0;
  // A makeover ended: the next level to play moves past the one just played when it was
  // the newest, and the counters are flushed.
  virtual void UpdateCurrentLevelStory() = 0;
  // The makeover that ended last had been completed before it started.
  virtual bool IsReplay() const = 0;
};

}  // namespace rp
