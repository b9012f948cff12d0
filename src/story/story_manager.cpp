/*
 * Brings up the story that frames a level, in stages that wait on loads: the old story goes, the
 * template arrives, its pictures load one after another, and the result is instantiated under the
 * story panel. Both load callbacks carry the ticket of their request and give up once loadsAsked_
 * has moved on. If no story can be built, control goes to ShowMakeUp, so the level still starts.
 * The level counters are not stored here; the accessors pass through to GameFlowHooks.
 */
#include "story/story_manager.h"

#include <algorithm>
#include <string>

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "story/i_story.h"
#include "ui/screens/level_start.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

// Every picture a story template names ("sprite" fields), so they can load ahead of it.
void CollectPictures(const nlohmann::json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // A "sprite" whose value is not a string is searched like other fields, and a path named
      // twice is listed once, so two scenes sharing a picture cost one load.
      if (key == "sprite" && value.is_string()) {
        const std::string& path = value.get_ref<const std::string&>();
        if (!path.empty() && std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
      } else {
        CollectPictures(value, out);
      }
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& item : node) CollectPictures(item, out);
  }
}

}  // namespace

IStoryLevels& StoryManager::counters() const { return GameFlowHooks::Of(engine()).story(); }

bool StoryManager::isReplay() const { return counters().IsReplay(); }
int StoryManager::LEVELSTORY() const { return counters().GetLevelStory(); }
void StoryManager::SetLEVELSTORY(int _level) { counters().SetLevelStory(_level); }
int StoryManager::CUR_LEVEL_STORY() const { return counters().GetCurrentLevelStory(); }
void StoryManager::UpdateCurrentLevelStory() { counters().UpdateCurrentLevelStory(); }

IStory* StoryManager::curStory() const {
  GameObject* story = curStory_.get();
  return story ? story->GetComponent<IStory>() : nullptr;
}

void StoryManager::LoadStoryByLevel(int _level) {
  const std::string track = "level_" + std::to_string(_level) + "_track";
  IGameAnalytics& analytics = GameFlowHooks::Of(engine()).analytics();
  analytics.LogEvent(track, {{"step", "0"}});
  if (GameManager* game = GameManager::Instance()) {
    // Logs the current number, then moves it on: with 4 stored, 4 is reported and 5 is set. This
    // happens when the load is asked for, so a load dropped later has still counted.
    const int checkPoint = game->NUMBER_CHECK_POINT();
    analytics.LogCheckPointEvent(checkPoint);
    game->SetNUMBER_CHECK_POINT(checkPoint + 1);
  }
  Log().debug("{}", track);

  if (UIManager* ui = UIManager::Existing()) ui->ActiveStoryPanel(true);
  DestroyCurrentStory();
  // On a new manager, asking for level 2 and then level 3 gives tickets 1 and 2; when level 2's
  // template arrives, 1 no longer equals loadsAsked_ and the callback returns.
  const int ticket = ++loadsAsked_;
  Ref<StoryManager> self(this);
  engine().resources().LoadAsync<Template>(DataPaths::Story(_level), [self, ticket, _level](std::shared_ptr<Template> story) {
    if (!self || ticket != self->loadsAsked_) return;
    std::vector<std::string> pictures;
    // A missing template leaves the list empty, so LoadPictures goes on at once to BuildStory,
    // which reports it.
    if (story) CollectPictures(story->root(), pictures);
    self->LoadPictures(ticket, _level, story, std::move(pictures));
  });
}

void StoryManager::LoadPictures(int _ticket, int _level, std::shared_ptr<Template> story, std::vector<std::string> pictures) {
  if (pictures.empty()) {
    BuildStory(_level, story);
    return;
  }
  // Copied before pop_back destroys the element; the shortened list goes into the callback, so the
  // recursion ends at an empty list.
  const std::string next = pictures.back();
  pictures.pop_back();
  Ref<StoryManager> self(this);
  engine().resources().LoadAsync<Sprite>(next, [self, _ticket, _level, story, pictures](std::shared_ptr<Sprite>) {
    if (self && _ticket == self->loadsAsked_) self->LoadPictures(_ticket, _level, story, pictures);
  });
}

void StoryManager::BuildStory(int _level, const std::shared_ptr<Template>& story) {
  // Set before the outcome is known, because the makeover shown on failure plays the same level.
  SetLEVELSTORY(_level);
  UIManager* ui = UIManager::Existing();
  GameObject* panel = ui ? ui->StoryPanel() : nullptr;
  GameObject* root = story && panel ? Instantiate(engine(), *story, &panel->transform()) : nullptr;
  if (root && root->GetComponent<IStory>()) {
    curStory_ = root;
    return;
  }
  if (root) {
    Log().error("level {}: {}: the story template has no story on its root; the level starts without it", _level,
                DataPaths::Story(_level));
    engine().scene().Destroy(root);
  } else if (!panel) {
    Log().error("level {}: the game has no story panel to show the story in; the level starts without it", _level);
  } else {
    Log().error("level {}: the story cannot be shown; the level starts without it", _level);
  }
  ShowMakeUp(_level);
}

void StoryManager::DestroyCurrentStory() {
  if (GameObject* story = curStory_.get()) {
    // A root with an IStory is asked to end itself; one without it is destroyed directly.
    if (IStory* playing = story->GetComponent<IStory>()) playing->ForceDestroyCurStory();
    else engine().scene().Destroy(story);
  }
  curStory_ = nullptr;
}

void StoryManager::ShowMakeUp(int _level) {
  RxManager::Channels(engine()).DestroyToolMakeUp.Publish(true);
  if (UIManager* ui = UIManager::Existing()) ui->ActiveStoryPanel(false);
  ResumeLevel(engine(), _level);
}

}  // namespace rp
