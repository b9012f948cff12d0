/*
 * Plays a level script as a walk over two indexes, the step and the action within it.
 * SetStepMakeUp must place them before StartGame, which announces the first action; NextAction
 * then moves on each time an action is over. Within a step the next action starts at once, but
 * after a step's last action only the end of the step is announced, and the next one waits for a
 * call of NewActionMakeUp. The last action of the script saves full progress and leads into the
 * end scene through DoneMakeUp.
 */
#include "core/sequencer/step_make_up_handle.h"

#include "core/character/back_ground_controller.h"
#include "core/character/camera_handle.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/i_character.h"
#include "core/sequencer/game_manager.h"
#include "core/tools/tool_box_manager.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace rp {

// The count serves as a stamp: NextAction compares it before and after its delay to learn whether
// the tools were cleared in between.
void StepMakeUpHandle::Awake() {
  RxManager::Channels(engine()).DestroyToolMakeUp.Subscribe(*this, [this](bool) { ++clearedCount_; });
}

int StepMakeUpHandle::Level() const { return GameFlowHooks::Of(engine()).story().GetLevelStory(); }

// A step without actions refuses the whole script. HasCurrentAction would be false on reaching it,
// NextAction would ignore every call, and the level would be stuck there.
bool StepMakeUpHandle::CheckPlayable(const StepsMakeUp* steps) const {
  if (!steps) {
    Log().error("level {}: the level has no script; it cannot be played", Level());
    return false;
  }
  if (steps->ListStepsMakeUp.empty()) {
    Log().error("level {}: the level script has no steps; it cannot be played", Level());
    return false;
  }
  for (size_t i = 0; i < steps->ListStepsMakeUp.size(); ++i) {
    if (steps->ListStepsMakeUp[i].ListActions.empty()) {
      Log().error("level {}: ListStepsMakeUp/{}: the step has no actions; the level cannot be played", Level(), i);
      return false;
    }
  }
  return true;
}

// Resuming works by whole steps: the action index goes back to 0, so a step left half-way is
// played again from its first action.
void StepMakeUpHandle::SetStepMakeUp(std::shared_ptr<const StepsMakeUp> _steps, int _doneStep) {
  countAction_ = 0;
  if (!CheckPlayable(_steps.get())) {
    // Nothing of the previous level may carry on under a script that was refused.
    curStepMakeUp = nullptr;
    countStep = 0;
    return;
  }
  const int stepCount = int(_steps->ListStepsMakeUp.size());
  // A script of 5 steps accepts 0 to 4. The value 5 is refused as well, because it points past the
  // last step and leaves no action to start.
  if (_doneStep < 0 || _doneStep >= stepCount) {
    Log().error("level {}: the saved progress says {} finished steps, but the script has {}; the level starts at step 1",
                Level(), _doneStep, stepCount);
    _doneStep = 0;
  }
  curStepMakeUp = std::move(_steps);
  countStep = _doneStep;
}

// Guards every access to the script through the two indexes. It is false before a script is set,
// after one is refused and once the last step is over. The sign is tested before the cast, since a
// negative index would become a huge size_t.
bool StepMakeUpHandle::HasCurrentAction() const {
  if (!curStepMakeUp || countStep < 0 || size_t(countStep) >= curStepMakeUp->ListStepsMakeUp.size()) return false;
  const Step& step = curStepMakeUp->ListStepsMakeUp[size_t(countStep)];
  return countAction_ >= 0 && size_t(countAction_) < step.ListActions.size();
}

void StepMakeUpHandle::StartGame() {
  if (!HasCurrentAction()) {
    Log().error("level {}: the makeover cannot start without a playable level script", Level());
    return;
  }
  SetCameraToRightEye();
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  hooks.stepDonePanel().LoadDataIcon();
  hooks.music().PlayMusicMain();
  NewActionMakeUp();
}

// Starts the action at the current indexes without moving them. The log and the analytics count
// from 1, so indexes 0 and 2 appear as step 1, action 3.
void StepMakeUpHandle::NewActionMakeUp() {
  if (!HasCurrentAction()) {
    Log().error("level {}: no action to start at step {} action {}", Level(), countStep + 1, countAction_ + 1);
    return;
  }
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  const std::string level = std::to_string(Level());
  const std::string step = std::to_string(countStep + 1);
  const std::string action = std::to_string(countAction_ + 1);
  hooks.analytics().LogEvent("level_" + level + "_track", {{"step", step}, {"action", action}});
  if (GameManager* game = GameManager::Instance()) {
    // The number goes up with every action started, replayed ones included, and is stored at once,
    // so it continues across levels and launches.
    const int checkPoint = game->NUMBER_CHECK_POINT();
    hooks.analytics().LogCheckPointEvent(checkPoint);
    game->SetNUMBER_CHECK_POINT(checkPoint + 1);
  }
  Log().info("level_{}_track/step_{}/action_{}", level, step, action);

  const TypeOfAction kind = curStepMakeUp->ListStepsMakeUp[size_t(countStep)].ListActions[size_t(countAction_)];
  SpawnTool(kind);
  RouteAction(kind);
}

// Announces the kinds listed here on behalf of the sequencer. Picks get the centre view, while
// accessories get a view chosen by their kind.
void StepMakeUpHandle::RouteAction(TypeOfAction kind) {
  if (IsColorKind(kind) || IsDirectPickKind(kind)) {
    RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Center);
    RxManager::ActiveOption().Publish(kind);
  } else if (IsAccessoryKind(kind)) {
    RxManager::ViewCameraByTypeTool().Publish(kind);
    RxManager::ActiveOption().Publish(kind);
  } else if (kind == TypeOfAction::Glasses) {
    // No tool serves the glasses: the glasses feature takes itself off when announced.
    RxManager::ActiveTool().Publish(kind);
  }
  // Every other kind: the spawned tool aims the camera and announces itself.
}

// Take steps of 2 and 1 actions. The first call goes to action index 1 and starts it. The second
// ends step 1, saves 1 of 2 steps as 50 % and waits. The third ends the script, saves 100 % and
// calls DoneMakeUp.
void StepMakeUpHandle::NextAction() {
  if (!HasCurrentAction()) {
    Log().warn("level {}: next action asked for with no action running; ignored", Level());
    return;
  }
  const int level = Level();
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // Must be tested before CheckIsDoneStep, because the script's last action also ends its step and
  // would otherwise be handled as an ordinary step end.
  if (CheckIsDoneMakeUp()) {
    // The index now equals the number of steps, which makes the saved share exactly 1. It also
    // leaves no current action, so a repeated call is ignored and cannot finish the level twice.
    ++countStep;
    if (save) save->UpdateCountStep(level, countStep, GetProgressMakeUp());
    DoneMakeUp();
    return;
  }
  if (CheckIsDoneStep()) {
    ++countStep;
    SetSTEP_PROGRESS(countStep);
    countAction_ = 0;
    GameFlowHooks::Of(engine()).publisherLog().SendAdLog(AdLogType::Interstitial, "doneStep", level);
    // The level may be left in the meantime (the player quits to the home screen, which
    // clears the tools away): then the step is over with nobody to tell.
    Ref<StepMakeUpHandle> self(this);
    // The count is captured by value now and compared when the delay ends: 3 captured and 4 found
    // means the tools were cleared, and nothing is published.
    DelayUtils::DelaySeconds(kDelayDoneStep, [self, cleared = clearedCount_] {
      if (self && self->clearedCount_ == cleared) RxManager::DoneStepMakeUp().Publish(true);
    });
    // Saved without waiting for the delay, so a player who leaves during it keeps the finished
    // step.
    if (save) save->UpdateCountStep(level, countStep, GetProgressMakeUp());
    return;
  }
  ++countAction_;
  NewActionMakeUp();
}

void StepMakeUpHandle::DoneMakeUp() {
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  // Logged before the story is updated, because Level() reads its number from the story and must
  // still give the level just played.
  hooks.analytics().LogLevelAchieved(Level(), hooks.stepDonePanel().Total_Money_Collect_Turn());
  hooks.story().UpdateCurrentLevelStory();
  // The first makeover after installation is over: later launches open on the home screen.
  if (GameManager* game = GameManager::Instance(); game && game->FIRST_PLAY()) game->SetFIRST_PLAY(false);
  Ref<StepMakeUpHandle> self(this);
  // The change to the end scene is made in the callback handed to the fade. The handle is held
  // through a Ref because it may be gone by the time this runs.
  hooks.screenFlow().RunFade([self] {
    if (!self) return;  // the game is shutting down
    RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::DoneMakeup);
    // The end framing is measured one frame after it is reached.
    DelayUtils::DelayOneFrame([self] {
      if (self) self->MoveCharacterToEnd();
    });
    IScreenFlow& screens = GameFlowHooks::Of(self->engine()).screenFlow();
    screens.ShowPhotoPanel();
    screens.HideCoinPanel();
    screens.HideMakeUpScreen();
    self->ShowStoryEndBackground();
  });
}

// True while the last action is still the current one: with 3 actions, at index 2. It has to be
// asked before the indexes move.
bool StepMakeUpHandle::CheckIsDoneStep() const {
  if (!HasCurrentAction()) return false;
  return size_t(countAction_) + 1 == curStepMakeUp->ListStepsMakeUp[size_t(countStep)].ListActions.size();
}

bool StepMakeUpHandle::CheckIsDoneMakeUp() const {
  return CheckIsDoneStep() && size_t(countStep) + 1 == curStepMakeUp->ListStepsMakeUp.size();
}

// Counts the step at countStep as if it were done, unlike GetProgressMakeUp. With 4 steps and
// countStep 1 this gives 0.5, the other 0.25.
float StepMakeUpHandle::GetProgressIcon() const {
  if (!curStepMakeUp || curStepMakeUp->ListStepsMakeUp.empty()) return 0;
  return float(countStep + 1) / float(curStepMakeUp->ListStepsMakeUp.size());
}

float StepMakeUpHandle::GetProgressMakeUp() const {
  if (!curStepMakeUp || curStepMakeUp->ListStepsMakeUp.empty()) return 0;
  return float(countStep) / float(curStepMakeUp->ListStepsMakeUp.size());
}

// Uses countStep without adding 1, so it names the step just finished once NextAction has moved
// on: after the first step of level 3 it reads "Level 3 Step 1".
std::string StepMakeUpHandle::GetStringLevelStepDone() const {
  return "Level " + std::to_string(Level()) + " Step " + std::to_string(countStep);
}

void StepMakeUpHandle::SetCameraToRightEye() { CameraHandle::SetIsRightEye(1); }

// Called for every kind, also those played without a tool; without a tool box nothing is spawned
// and the action is still routed.
void StepMakeUpHandle::SpawnTool(TypeOfAction kind) {
  if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(kind);
}

void StepMakeUpHandle::MoveCharacterToEnd() {
  GameManager* game = GameManager::Instance();
  GameObject* character = game ? game->GetCurCharacter() : nullptr;
  if (!character) return;  // the level was left while the fade ran
  if (auto* controller = character->GetComponent<ICharacter>()) controller->SetPosEndMakeUp();
}

void StepMakeUpHandle::ShowStoryEndBackground() {
  if (BackGroundController* backgrounds = BackGroundController::Instance()) {
    backgrounds->ActiveBGGameplay(false);
    backgrounds->ActiveBGStoryEnd(true);
  }
}

int StepMakeUpHandle::STEP_PROGRESS() const { return engine().prefs().GetInt(kKeyStepProgress, 0); }

void StepMakeUpHandle::SetSTEP_PROGRESS(int value) { engine().prefs().SetInt(kKeyStepProgress, value); }

}  // namespace rp
