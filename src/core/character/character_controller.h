#pragma once
// CharacterController: sits on each level's character. When the character is created it
// finds its face features (inactive ones too), loads the level's option lists and stands
// the character on the bottom edge of the view; one frame later it restores the progress
// of an interrupted level (every feature of the finished steps brought to its finished look
// at once, the saved picks worn again) and then starts the level half a second later, or,
// for a level not begun, lets the character ask for help first.
#include <memory>
#include <vector>

#include "core/character/feature_ref.h"
#include "core/character/i_acne_features.h"
#include "core/character/i_cleansing_features.h"
#include "core/character/i_face_makeup_features.h"
#include "core/character/i_face_mask_features.h"
#include "core/character/i_foundation_features.h"
#include "core/character/i_glass.h"
#include "core/character/i_hair_features.h"
#include "core/character/i_shaving_features.h"
#include "core/character/i_wound_features.h"
#include "core/data/data_option_char.h"
#include "core/data/steps_make_up.h"
#include "core/data/type_of_action.h"
#include "core/save/data_id_save_make_up.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace rp {

class CharacterController : public Component {
 public:
  // Game seconds between the restore of a resumed level and its first action.
  static constexpr float kDelayStartResumed = 0.5f;

  std::shared_ptr<StepsMakeUp> stepsMakeUp;       // the level's script
  Ref<GameObject> container;                      // the character's movable root
  Ref<GameObject> posTalk;                        // where the help-her plea is shown
  std::shared_ptr<DataOptionChar> dataOption;     // the level's option lists, loaded when created

  // Face features found among the children when created; single ones may be missing.
  FeatureRef<IGlass> glasses;
  std::vector<FeatureRef<IAcne>> acnes;
  std::vector<FeatureRef<IScar>> scars;
  FeatureRef<IScratch> scratch;
  FeatureRef<ICleanserBubble> cleanserBubble;
  std::vector<FeatureRef<IPosFoamCleanser>> posCreamCleanser;
  std::vector<FeatureRef<INoseHair>> noseHair;
  FeatureRef<IBlackNose> blackNose;
  std::vector<FeatureRef<IEyebrow>> eyebrows;
  std::vector<FeatureRef<IEyeDark>> eyeDarks;
  FeatureRef<ISkinMask> skinMask;
  FeatureRef<IFaceAfterSkinMask> faceAfterSkinMask;
  FeatureRef<IFaceContour> faceContour;
  std::vector<FeatureRef<IPosFoundation>> posFoundation;
  FeatureRef<IFaceAfterFoundation> faceAfterFoundation;
  FeatureRef<IAcneParent> acneParent;
  FeatureRef<INose> nose;
  FeatureRef<IHairBeard> hairBeard;
  FeatureRef<IHairWet> hairWet;
  FeatureRef<IHairUp> hairUp;
  FeatureRef<IHairDown> hairDown;
  FeatureRef<IHair> hair;
  FeatureRef<IBeard> beard;
  FeatureRef<ITape> tape;
  FeatureRef<IFaceAfterMoiture> faceAfterMoiture;

  DataIdSaveMakeUp dataSaveMakeUp;  // the level's saved record, read when restoring
  // The kinds whose saved pick is worn again on restore (the saved-pick kinds; Mascara is
  // listed twice as the level data has always had it, only membership matters).
  const std::vector<TypeOfAction> ListTypeActionHasOption = {
      TypeOfAction::BrushEyeShadow, TypeOfAction::BrushEyeLiner, TypeOfAction::BrushEyebrow, TypeOfAction::Mascara,
      TypeOfAction::Mascara,        TypeOfAction::Len,           TypeOfAction::FaceBlush,    TypeOfAction::Lip,
      TypeOfAction::Hair,           TypeOfAction::Shirt,         TypeOfAction::HeadAccessory, TypeOfAction::Earring,
      TypeOfAction::Necklace,       TypeOfAction::EyeLash};

  // Finds the features, loads the option lists, places the container, and schedules the
  // restore for the end of the frame.
  void Awake() override;

  // Hands the script to the sequencer with the saved number of finished steps and finishes
  // every action of those steps at once. Returns the finished steps the level resumes after.
  int GetSaveProgress();
  // Brings the features of one action kind to their finished look, then wears the saved
  // pick of that kind again when it has one.
  void ForceFinishAction(TypeOfAction _kind);
  // Stands the character on the bottom edge of the view as framed now (the end framing).
  void SetPosEndMakeUp();

 private:
  void FindFeatures();
  // The story level being played.
  int Level() const;
  // Restores, then starts the level or shows the help-her plea.
  void RestoreAndStart();
  // Opens the help-her plea at the talk point; its button starts the level.
  void ShowHelpHer();
  // Publishes the saved pick of `_kind` on ChooseOptionFinal.
  void WearSavedPick(TypeOfAction _kind);
  bool HasOption(TypeOfAction _kind) const;
};

}  // namespace rp
