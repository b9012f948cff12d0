#pragma once
// StoryBase: a story template's root. When created it collects its scenes and lines from
// its children (inactive ones included, in child order) and chains them: scene i fades in,
// then line i types; tapping on past line i brings the next scene, and past the last line
// the story ends (the fade to the makeover screen and the level's character). The story
// kinds say when it starts and what each line's continuation does.
#include <cstddef>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "story/i_story.h"

namespace rp {

class StoryScene;
class TextController;

class StoryBase : public Component, public IStory {
 public:
  std::vector<Ref<StoryScene>> ListScene;
  std::vector<Ref<TextController>> ListText;

  void Awake() override;

  // The first scene fades in (with the story music).
  void StartStory() override;
  // The fade; while covered the story goes inactive and the makeover comes up.
  void DoneStory() override;
  void ForceDestroyCurStory() override;

 protected:
  // What the continuation of line `i` does: the next scene, or the story's end.
  virtual void OnTextDone(size_t i);
  // Switches scene `i` on (logged when the story has no such scene).
  void ActivateScene(size_t i);
  void ActivateText(size_t i);

 private:
  bool ended_ = false;  // DoneStory has run
};

}  // namespace rp
