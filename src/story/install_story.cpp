#include "story/install_story.h"

#include <memory>

#include "core/flow/help_her_panel_hook.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "story/help_her_panel.h"
#include "story/story_manager.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

// What the character sees of the help-her panel: the game's panel, found when the plea is
// due. A game without one starts the makeover by itself, as when no panel is attached.
class HelpHerPanelLink : public IHelpHerPanel {
 public:
  void ShowHepHer(Vec3 _position) override {
    UIManager* ui = UIManager::Existing();
    GameObject* object = ui ? ui->Panel("HelpHerPanel") : nullptr;
    if (HelpHerPanel* panel = object ? object->GetComponent<HelpHerPanel>() : nullptr) {
      panel->ShowHelpHer(_position);
      return;
    }
    Log().error("story: the game has no help-her panel; the makeover starts without the plea");
    if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->StartGame();
  }
};

}  // namespace

void InstallStory(Engine& engine) {
  ScreenHooks& hooks = ScreenHooks::Of(engine);
  hooks.loadStoryByLevel = [](int _level) {
    if (StoryManager* story = StoryManager::Instance()) story->LoadStoryByLevel(_level);
  };
  hooks.openStoryList = [] {
    if (UIManager* ui = UIManager::Existing()) ui->ActiveStorySelectPanel(true);
  };
  HelpHerPanelHook::Set(engine, std::make_shared<HelpHerPanelLink>());
}

}  // namespace rp
