#pragma once
// IStory: a story on screen, as the story manager drives it. Every story template's root
// carries one (StoryBase and its kinds).
namespace rp {

class IStory {
 public:
  virtual ~IStory() = default;
  // Takes the story off screen at once, without its ending.
  virtual void ForceDestroyCurStory() = 0;
  // The last line has been read: the fade to the makeover screen and the level's character.
  virtual void DoneStory() = 0;
  // Plays the story from its first scene.
  virtual void StartStory() = 0;
};

}  // namespace rp
