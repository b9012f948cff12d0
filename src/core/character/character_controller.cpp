/*
 * Brings a level's character to the state its saved record describes and then gets the level
 * going. Awake loads the options, which WearSavedPick needs later, and defers RestoreAndStart by a
 * frame. GetSaveProgress passes the script and saved step count to the sequencer, then runs
 * ForceFinishAction on the actions of the steps it accepted. The count it returns picks the route:
 * non-zero starts the sequencer after a delay, zero leads to the help-her plea or, with no panel,
 * to the same delayed start.
 */
#include "core/character/character_controller.h"

#include <algorithm>

#include "core/character/camera_handle.h"
#include "core/data/data_paths.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/flow/help_her_panel_hook.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/step_make_up_handle.h"
#include "core/tools/tool_families.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

int CharacterController::Level() const { return GameFlowHooks::Of(engine()).story().GetLevelStory(); }

void CharacterController::Awake() {
  dataOption = engine().resources().Load<DataOptionChar>(DataPaths::OptionChar(Level()));
  if (GameObject* root = container.get()) root->transform().SetPosition({0, CameraHandle::LimitUnderY(), 0});
  Ref<CharacterController> self(this);
  DelayUtils::DelayOneFrame([self] {
    if (self) self->RestoreAndStart();
  });
}

void CharacterController::RestoreAndStart() {
  const int doneSteps = GetSaveProgress();
  if (doneSteps != 0) {
    StartAfter(kDelayStartResumed);
    return;
  }
  ShowHelpHer();
}

void CharacterController::StartAfter(float _seconds) {
  Ref<CharacterController> self(this);
  DelayUtils::DelaySeconds(_seconds, [self] {
    // A character taken off screen meanwhile (the player quit) has no level to start.
    if (!self) return;
    if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->StartGame();
  });
}

void CharacterController::ShowHelpHer() {
  Vec3 at = transform().position();
  if (GameObject* talk = posTalk.get())
    at = talk->transform().position();
  else
    Log().error("character \"{}\": no talk point (posTalk); the plea is shown at the character", gameObject().name());
  if (IHelpHerPanel* panel = HelpHerPanelHook::Of(engine())) {
    panel->ShowHepHer(at);
    return;
  }
  // No panel to tap: the makeover starts by itself when the plea would have shown.
  Log().info("help-her plea at ({}, {}): no panel attached, the makeover starts by itself", at.x, at.y);
  StartAfter(kDelayShowPlea);
}

int CharacterController::GetSaveProgress() {
  const int level = Level();
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  const DataIdSaveMakeUp* record = save ? save->GetDataSaveMakeUpByLevel(level) : nullptr;
  // The record is copied, so dataSaveMakeUp keeps the values read here; without a record it is
  // reset and the step count handed on is that of a fresh record.
  if (record) {
    dataSaveMakeUp = *record;
  } else {
    Log().error("level {}: character \"{}\": no saved progress record for the level; it starts from the first step",
                level, gameObject().name());
    dataSaveMakeUp = DataIdSaveMakeUp{};
  }
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  // With no sequencer nothing is finished, and the 0 sends RestoreAndStart down the route of a
  // level not begun.
  if (!sequencer) return 0;
  sequencer->SetStepMakeUp(stepsMakeUp, dataSaveMakeUp.cntDoneStep);
  // The sequencer refuses a broken script and a step count outside it; finish only what it
  // will really resume after.
  const int doneSteps = sequencer->curStepMakeUp ? sequencer->countStep : 0;
  // Steps are finished in script order: with a count of 2, the actions of steps 0 and 1 are
  // finished and step 2 is left to play.
  for (int step = 0; step < doneSteps; ++step)
    for (TypeOfAction kind : sequencer->curStepMakeUp->ListStepsMakeUp[size_t(step)].ListActions) ForceFinishAction(kind);
  return doneSteps;
}

void CharacterController::ForceFinishAction(TypeOfAction _kind) {
  // The families set the finished look first; the saved pick is published after it, and only for
  // kinds that have options.
  ToolFamilies::Of(engine()).ForceFinishAction(_kind, gameObject());
  if (HasOption(_kind)) WearSavedPick(_kind);
}

bool CharacterController::HasOption(TypeOfAction _kind) const {
  return std::find(ListTypeActionHasOption.begin(), ListTypeActionHasOption.end(), _kind) != ListTypeActionHasOption.end();
}

void CharacterController::WearSavedPick(TypeOfAction _kind) {
  const int level = Level();
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  const int id = save ? save->GetIdSaveProgress(level, _kind) : 0;
  const std::shared_ptr<SO_Option> options = dataOption ? dataOption->Get(_kind) : nullptr;
  // Valid picks run from 0 to the length minus 1, so a list of 4 accepts 0 to 3. The null test
  // comes first because the length is read through options.
  if (!options || id < 0 || id >= options->GetLength()) {
    Log().error("level {}: {}: no pick {} of {} to wear again; the saved pick is skipped", level,
                DataPaths::OptionChar(level), id, ToString(_kind));
    return;
  }
  // Works on a local pick, so SetData stamps the id and kind on it and not on the entry in the
  // option list.
  DataPick pick = options->_data[size_t(id)];
  pick.SetData(id, _kind);
  RxManager::ChooseOptionFinal().Publish(pick);
}

void CharacterController::SetPosEndMakeUp() {
  if (GameObject* root = container.get()) root->transform().SetPosition({0, CameraHandle::LimitUnderY(), 0});
}

}  // namespace rp
