/*
 * Works out where the makeover stands from the sequencer's step and action counters. CurrentAction
 * names the action in progress, while MakeoverOver tells whether the steps have run out.
 */
#include "autoplay/current_action.h"

#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "ui/options/make_up_panel.h"

namespace rp {

std::optional<ActionKey> CurrentAction(Engine& engine) {
  MakeUpPanel* screen = engine.scene().FindObjectOfType<MakeUpPanel>();
  GameManager* manager = GameManager::Existing();
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Existing();
  if (!screen || !manager || !manager->GetCurCharacter() || !sequencer || !sequencer->curStepMakeUp) return std::nullopt;
  const auto& steps = sequencer->curStepMakeUp->ListStepsMakeUp;
  const int step = sequencer->countStep, action = sequencer->countAction();
  // The step counter can run past the list: with 3 steps, a countStep of 3 gives no action here
  // and makes MakeoverOver true.
  if (step < 0 || step >= int(steps.size())) return std::nullopt;
  const auto& actions = steps[size_t(step)].ListActions;
  if (action < 0 || action >= int(actions.size())) return std::nullopt;
  // Level, step and index are part of the key, so the same kind of action occurring twice in a
  // makeover gives two different keys.
  return ActionKey{GameFlowHooks::Of(engine).story().GetLevelStory(), step, action, actions[size_t(action)]};
}

bool MakeoverOver() {
  const StepMakeUpHandle* sequencer = StepMakeUpHandle::Existing();
  // False also when no makeover is loaded.
  return sequencer && sequencer->curStepMakeUp &&
         size_t(sequencer->countStep) >= sequencer->curStepMakeUp->ListStepsMakeUp.size();
}

}  // namespace rp
