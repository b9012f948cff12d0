/*
 * Carries a story level from its start report to the makeover screen. A fresh level goes through
 * the story hook when there is one; otherwise it falls through to the same steps as a resumed
 * level. The managers are looked up at each call, and a missing one only drops its own step.
 */
#include "ui/screens/level_start.h"

#include <string>

#include "core/character/back_ground_controller.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "core/save/user_data.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/time_play_controller.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void LogLevelStart(Engine& engine, int _level) {
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // Without a save record the level is reported as not a replay.
  const bool replay = save && save->CheckLevelIsReplay(_level);
  IGameAnalytics& analytics = GameFlowHooks::Of(engine).analytics();
  analytics.LogEvent("start_level_" + std::to_string(_level), {{"replay", replay ? "yes" : "no"}});
  analytics.LogLevelStart(_level, UserData::MONEY(engine));
  Log().debug("start_level_{}", _level);
  if (TimePlayController* clock = TimePlayController::Instance()) clock->StartCountTimePlay();
}

void StartLevelFromStory(Engine& engine, int _level) {
  UIManager* ui = UIManager::Existing();
  if (ui) ui->ActiveCoinPanel(false);
  // The hook takes over from here: the makeover is not brought up in this call, or it would show
  // along with the story.
  if (const auto& loadStory = ScreenHooks::Of(engine).loadStoryByLevel) {
    loadStory(_level);
    return;
  }
  // No story to tell: what the end of a story does, at once.
  RxManager::DestroyToolMakeUp().Publish(true);
  // From here a level without a story and a resumed one are the same.
  ResumeLevel(engine, _level);
}

void ResumeLevel(Engine&, int _level) {
  if (UIManager* ui = UIManager::Existing()) ui->ActiveMakeUp(true);
  if (BackGroundController* backgrounds = BackGroundController::Instance()) backgrounds->ActiveBGGameplay(true);
  if (GameManager* game = GameManager::Instance()) game->LoadCharaterByLevel(_level);
}

}  // namespace rp
