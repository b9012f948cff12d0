#pragma once
// IStory: the story's level counters as the makeover flow uses them. The story manager
// fills this in; the stand-in works on the same stored counters.
namespace rp {

class IStory {
 public:
  virtual ~IStory() = default;
  // The story level being played ("LEVELSTORY", 1-based).
  virtual int GetLevelStory() const = 0;
  // Makes `_level` the story level being played.
  virtual void SetLevelStory(int _level) = 0;
  // The next story level to play ("CURRENT_LEVEL_STORY": one past the newest finished).
  virtual int GetCurrentLevelStory() const = 0;
  // A makeover ended: the next level to play moves past the one just played when it was
  // the newest.
  virtual void UpdateCurrentLevelStory() = 0;
  // True when the makeover that ended had been completed before.
  virtual bool IsReplay() const = 0;
};

}  // namespace rp
