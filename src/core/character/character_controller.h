#pragma once
// CharacterController: sits on each level's character. When the character is created it
// loads the level's option lists and stands the character on the bottom edge of the view;
// one frame later it restores the progress of an interrupted level (the tool families
// bring every face feature of the finished steps to its finished look at once, the saved
// picks are worn again) and then starts the level half a second later, or, for a level not
// begun, lets the character ask for help first.
#include <memory>
#include <vector>

#include "core/data/data_option_char.h"
#include "core/data/steps_make_up.h"
#include "core/data/type_of_action.h"
#include "core/save/data_id_save_make_up.h"
#include "core/sequencer/i_character.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace rp {

class CharacterController : public Component, public ICharacter {
 public:
  // Game seconds between the restore of a resumed level and its first action.
  static constexpr float kDelayStartResumed = 0.5f;
  // Game seconds between asking for the plea and the moment it would show; a level with no
  // help-her panel attached starts then.
  static constexpr float kDelayShowPlea = 0.5f;

  std::shared_ptr<StepsMakeUp> stepsMakeUp;       // the level's script
  Ref<GameObject> container;                      // the character's movable root
  Ref<GameObject> posTalk;                        // where the help-her plea is shown
  std::shared_ptr<DataOptionChar> dataOption;     // the level's option lists, loaded when created

  DataIdSaveMakeUp dataSaveMakeUp;  // the level's saved record, read when restoring
  // The kinds whose saved pick is worn again on restore (the saved-pick kinds; Mascara is
  // listed twice as the level data has always had it, only membership matters).
  const std::vector<TypeOfAction> ListTypeActionHasOption = {
      TypeOfAction::BrushEyeShadow, TypeOfAction::BrushEyeLiner, TypeOfAction::BrushEyebrow, TypeOfAction::Mascara,
      TypeOfAction::Mascara,        TypeOfAction::Len,           TypeOfAction::FaceBlush,    TypeOfAction::Lip,
      TypeOfAction::Hair,           TypeOfAction::Shirt,         TypeOfAction::HeadAccessory, TypeOfAction::Earring,
      TypeOfAction::Necklace,       TypeOfAction::EyeLash};

  // Loads the option lists, places the container, and schedules the restore for the end of
  // the frame.
  void Awake() override;

  // Hands the script to the sequencer with the saved number of finished steps and finishes
  // every action of those steps at once. Returns the finished steps the level resumes after.
  int GetSaveProgress();
  // Has every tool family bring its features under the character to the finished look of
  // one action kind, then wears the saved pick of that kind again when it has one.
  void ForceFinishAction(TypeOfAction _kind);
  // Stands the character on the bottom edge of the view as framed now (the end framing).
  void SetPosEndMakeUp() override;

 private:
  // The story level being played.
  int Level() const;
  // Restores, then starts the level or shows the help-her plea.
  void RestoreAndStart();
  // Opens the help-her plea at the talk point; its button starts the level.
  void ShowHelpHer();
  // Starts the makeover after `_seconds` of game time, unless the character is gone by then.
  void StartAfter(float _seconds);
  // Publishes the saved pick of `_kind` on ChooseOptionFinal.
  void WearSavedPick(TypeOfAction _kind);
  bool HasOption(TypeOfAction _kind) const;
};

}  // namespace rp
