#pragma once
// StepMakeUpHandle: walks the script of the level being played. For each action it brings
// in the action's tool and tells the camera and the option list what to do; at the end of
// a step it records the progress and, half a second later, opens the step-done panel; after
// the last step it ends the makeover and hands over to the photo and end screens.
// The position (countStep, countAction) is the only state. A script with no steps or with
// an empty step is refused with an error naming the level; nothing then runs.
#include <memory>
#include <string>

#include "core/data/steps_make_up.h"
#include "common/singleton_dont_destroy.h"

namespace rp {

class StepMakeUpHandle : public SingletonDontDestroy<StepMakeUpHandle> {
 public:
  static constexpr const char* kTypeName = "StepMakeUpHandle";
  static constexpr const char* kKeyStepProgress = "STEP_SAVE_PROGRESS";
  // Game seconds between a step's last next tap and the step-done panel.
  static constexpr float kDelayDoneStep = 0.5f;

  std::shared_ptr<const StepsMakeUp> curStepMakeUp;  // the level's script; null when none
  int countStep = 0;  // index of the current step = finished steps

  // Sets the script with `doneStep` steps already finished, at the first action. A refused
  // script clears the sequencer; a saved step count outside the script starts at step 1.
  void SetStepMakeUp(std::shared_ptr<const StepsMakeUp> _steps, int _doneStep);
  // Starts the level at the current position: right-eye framing first, the step-done
  // panel's coins zeroed, the makeover music, then the current action.
  void StartGame();
  // Starts the current action: analytics, the tool, and the camera/option routing.
  void NewActionMakeUp();
  // Finishes the current action: the next action, the end of a step, or the end of the
  // makeover.
  void NextAction();
  // The current action is the last of its step.
  bool CheckIsDoneStep() const;
  // The current action is the last of the last step.
  bool CheckIsDoneMakeUp() const;
  // (finished steps + 1) / steps: the fill of the step-done panel's bar.
  float GetProgressIcon() const;
  // finished steps / steps: the saved percentage's source.
  float GetProgressMakeUp() const;
  // "Level <story level> Step <finished steps>".
  std::string GetStringLevelStepDone() const;
  // Index of the current action within the current step.
  int countAction() const { return countAction_; }
  // Finished steps as last written when a step ended ("STEP_SAVE_PROGRESS").
  int STEP_PROGRESS() const;
  void SetSTEP_PROGRESS(int value);

  // Counts the times the screen was cleared of tools (DestroyToolMakeUp: the player quit,
  // a story ended), so a step end still waiting knows its level was left.
  void Awake() override;

 private:
  // The story level being played.
  int Level() const;
  // Whether a script can be played; logs why not, naming the level.
  bool CheckPlayable(const StepsMakeUp* steps) const;
  // A script is set and the position lies inside it.
  bool HasCurrentAction() const;
  // Publishes what the action kind needs besides its tool.
  void RouteAction(TypeOfAction kind);
  // The fade to the photo screen and everything done while it covers the screen.
  void DoneMakeUp();
  // Every level starts with the right eye framed first.
  void SetCameraToRightEye();
  // Brings in the action's tool (kinds without a tool bring nothing).
  void SpawnTool(TypeOfAction kind);
  // Stands the character on the bottom edge of the end framing.
  void MoveCharacterToEnd();
  // Swaps the gameplay background for the story-end one.
  void ShowStoryEndBackground();

  int countAction_ = 0;
  int clearedCount_ = 0;  // DestroyToolMakeUp messages seen
};

}  // namespace rp
