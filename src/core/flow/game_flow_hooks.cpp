#include "core/flow/game_flow_hooks.h"

#include "core/flow/default_game_analytics.h"
#include "core/flow/default_music.h"
#include "core/flow/default_publisher_log.h"
#include "core/flow/default_screen_flow.h"
#include "core/flow/default_step_done_panel.h"
#include "core/flow/story_counters.h"
#include "engine/engine.h"

namespace rp {

GameFlowHooks& GameFlowHooks::Of(Engine& engine) {
  GameFlowHooks& hooks = engine.Service<GameFlowHooks>();
  if (!hooks.engine_) {
    // The pointer doubles as the mark that the slots are filled, and it must be set before
    // SetStory(nullptr), which reaches the prefs through it.
    hooks.engine_ = &engine;
    hooks.SetAnalytics(nullptr);
    hooks.SetPublisherLog(nullptr);
    hooks.SetStepDonePanel(nullptr);
    hooks.SetStory(nullptr);
    hooks.SetMusic(nullptr);
    hooks.SetScreenFlow(nullptr);
  }
  return hooks;
}

void GameFlowHooks::SetAnalytics(std::shared_ptr<IGameAnalytics> analytics) {
  analytics_ = analytics ? std::move(analytics) : std::make_shared<DefaultGameAnalytics>();
}

void GameFlowHooks::SetPublisherLog(std::shared_ptr<IPublisherLog> publisherLog) {
  publisherLog_ = publisherLog ? std::move(publisherLog) : std::make_shared<DefaultPublisherLog>();
}

void GameFlowHooks::SetStepDonePanel(std::shared_ptr<IStepDonePanel> stepDonePanel) {
  stepDonePanel_ = stepDonePanel ? std::move(stepDonePanel) : std::make_shared<DefaultStepDonePanel>();
}

void GameFlowHooks::SetStory(std::shared_ptr<IStoryLevels> story) {
  // Passing null again builds new counters over the same store: the stored levels stay, but the
  // replay marks start over.
  story_ = story ? std::move(story) : std::make_shared<StoryCounters>(engine_->prefs());
}

void GameFlowHooks::SetMusic(std::shared_ptr<IMusic> music) {
  music_ = music ? std::move(music) : std::make_shared<DefaultMusic>();
}

void GameFlowHooks::SetScreenFlow(std::shared_ptr<IScreenFlow> screenFlow) {
  screenFlow_ = screenFlow ? std::move(screenFlow) : std::make_shared<DefaultScreenFlow>();
}

}  // namespace rp
