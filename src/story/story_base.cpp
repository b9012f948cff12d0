/*
 * Plays a story as a chain of callbacks: a scene's finished fade switches on the line with the
 * same index, and a finished line leads to the next scene or the end. Awake must fill both lists
 * before StartStory runs. A missing scene or line ends the story through DoneStory, so the player
 * still reaches the makeover.
 */
#include "story/story_base.h"

#include "audio/audio_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "story/story_manager.h"
#include "story/story_scene.h"
#include "story/text_controller.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void StoryBase::Awake() {
  ListScene.clear();
  ListText.clear();
  // Inactive children are included, since scenes and lines may be off until their turn. Scene and
  // line are paired by index, so the order of the children matters.
  for (StoryScene* scene : gameObject().GetComponentsInChildren<StoryScene>(true)) ListScene.emplace_back(scene);
  for (TextController* text : gameObject().GetComponentsInChildren<TextController>(true)) ListText.emplace_back(text);
  Ref<StoryBase> self(this);
  for (size_t i = 0; i < ListScene.size(); ++i)
    ListScene[i]->doneFade = [self, i] {
      if (self) self->ActivateText(i);
    };
  for (size_t i = 0; i < ListText.size(); ++i)
    ListText[i]->clickDone = [self, i] {
      if (self) self->OnTextDone(i);
    };
  if (ListScene.empty() || ListText.empty())
    Log().error("story \"{}\": it has {} scenes and {} lines; a story needs at least one of each", gameObject().name(),
                ListScene.size(), ListText.size());
}

void StoryBase::StartStory() {
  if (AudioManager* audio = AudioManager::Existing()) audio->PlayMusicGamePlay();
  if (ListScene.empty()) {
    DoneStory();
    return;
  }
  ActivateScene(0);
}

void StoryBase::ActivateScene(size_t i) {
  if (i >= ListScene.size() || !ListScene[i]) {
    Log().error("story \"{}\": no scene {} to show; the story ends", gameObject().name(), i + 1);
    DoneStory();
    return;
  }
  ListScene[i]->gameObject().SetActive(true);
}

void StoryBase::ActivateText(size_t i) {
  if (i >= ListText.size() || !ListText[i]) {
    Log().error("story \"{}\": scene {} has no line; the story ends", gameObject().name(), i + 1);
    DoneStory();
    return;
  }
  ListText[i]->gameObject().SetActive(true);
}

void StoryBase::OnTextDone(size_t i) {
  if (i + 1 < ListText.size()) ActivateScene(i + 1);
  else DoneStory();
}

void StoryBase::DoneStory() {
  // Several paths can lead here; the flag is never cleared, so one story opens the makeover at
  // most once.
  if (ended_) return;
  ended_ = true;
  Ref<StoryBase> self(this);
  auto covered = [self] {
    if (!self) return;  // a later story replaced this one meanwhile
    self->gameObject().SetActive(false);
    if (StoryManager* story = StoryManager::Instance()) story->ShowMakeUp(story->LEVELSTORY());
  };
  if (UIManager* ui = UIManager::Existing()) ui->ActiveTransitionByFade(covered);
  else covered();
}

// Skips DoneStory; a fade callback still pending finds its Ref empty and opens nothing.
void StoryBase::ForceDestroyCurStory() { engine().scene().Destroy(&gameObject()); }

}  // namespace rp
