#pragma once
// IStory: the story's level counters as the makeover flow uses them. The story manager
// fills this in; the stand-in works on the same stored counters.
namespace rp {

class IStory {
 public:
  virtual ~IStory() = default;
  // The story level being played ("LEVELSTORY", 1-based).
  virtual int GetLevelStory() const = 0;
  // A makeover ended: the next level to play moves past the one just played when it was
  // the newest.
  virtual void UpdateCurrentLevelStory() = 0;
};

}  // namespace rp
