#pragma once
// GameFlowHooks: the per-engine set of outside parts the makeover flow calls into
// (analytics, the publisher's records, the step-done panel, the story counters, the music,
// the screen changes). Each starts as a working stand-in (the story counters as the real
// StoryCounters); the owning feature installs its own at start-up, and tests install
// recording fakes. Setting null restores the stand-in.
#include <memory>

#include "core/flow/i_game_analytics.h"
#include "core/flow/i_music.h"
#include "core/flow/i_publisher_log.h"
#include "core/flow/i_screen_flow.h"
#include "core/flow/i_step_done_panel.h"
#include "core/flow/i_story_levels.h"

namespace rp {

class Engine;

class GameFlowHooks {
 public:
  // The engine's hooks, with the stand-ins in place on first use. Always reach them
  // through here (not through Engine::Service directly), so the stand-ins exist.
  static GameFlowHooks& Of(Engine& engine);

  IGameAnalytics& analytics() const { return *analytics_; }
  IPublisherLog& publisherLog() const { return *publisherLog_; }
  IStepDonePanel& stepDonePanel() const { return *stepDonePanel_; }
  IStoryLevels& story() const { return *story_; }
  IMusic& music() const { return *music_; }
  IScreenFlow& screenFlow() const { return *screenFlow_; }

  void SetAnalytics(std::shared_ptr<IGameAnalytics> analytics);
  void SetPublisherLog(std::shared_ptr<IPublisherLog> publisherLog);
  void SetStepDonePanel(std::shared_ptr<IStepDonePanel> stepDonePanel);
  void SetStory(std::shared_ptr<IStoryLevels> story);
  void SetMusic(std::shared_ptr<IMusic> music);
  void SetScreenFlow(std::shared_ptr<IScreenFlow> screenFlow);

 private:
  Engine* engine_ = nullptr;  // set on first Of(); the hooks live and die with it
  std::shared_ptr<IGameAnalytics> analytics_;
  std::shared_ptr<IPublisherLog> publisherLog_;
  std::shared_ptr<IStepDonePanel> stepDonePanel_;
  std::shared_ptr<IStoryLevels> story_;
  std::shared_ptr<IMusic> music_;
  std::shared_ptr<IScreenFlow> screenFlow_;
};

}  // namespace rp
