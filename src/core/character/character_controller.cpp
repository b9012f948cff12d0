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
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

namespace {

template <class I>
FeatureRef<I> FindOne(const GameObject& root) {
  return FeatureRef<I>(root.GetComponentInChildren<I>(true));
}

template <class I>
std::vector<FeatureRef<I>> FindAll(const GameObject& root) {
  std::vector<FeatureRef<I>> out;
  for (I* feature : root.GetComponentsInChildren<I>(true)) out.emplace_back(feature);
  return out;
}

// Calls `fn` on every feature still alive.
template <class I, class F>
void ForEach(const std::vector<FeatureRef<I>>& features, F&& fn) {
  for (const FeatureRef<I>& f : features)
    if (I* feature = f.get()) fn(*feature);
}

// Calls `fn` on a single feature when the character has it.
template <class I, class F>
void IfPresent(const FeatureRef<I>& f, F&& fn) {
  if (I* feature = f.get()) fn(*feature);
}

}  // namespace

int CharacterController::Level() const { return GameFlowHooks::Of(engine()).story().GetLevelStory(); }

void CharacterController::Awake() {
  FindFeatures();
  dataOption = engine().resources().Load<DataOptionChar>(DataPaths::OptionChar(Level()));
  if (GameObject* root = container.get()) root->transform().SetPosition({0, CameraHandle::LimitUnderY(), 0});
  Ref<CharacterController> self(this);
  DelayUtils::DelayOneFrame([self] {
    if (self) self->RestoreAndStart();
  });
}

void CharacterController::FindFeatures() {
  const GameObject& root = gameObject();
  glasses = FindOne<IGlass>(root);
  acnes = FindAll<IAcne>(root);
  scars = FindAll<IScar>(root);
  scratch = FindOne<IScratch>(root);
  cleanserBubble = FindOne<ICleanserBubble>(root);
  posCreamCleanser = FindAll<IPosFoamCleanser>(root);
  noseHair = FindAll<INoseHair>(root);
  blackNose = FindOne<IBlackNose>(root);
  eyebrows = FindAll<IEyebrow>(root);
  eyeDarks = FindAll<IEyeDark>(root);
  skinMask = FindOne<ISkinMask>(root);
  faceAfterSkinMask = FindOne<IFaceAfterSkinMask>(root);
  faceContour = FindOne<IFaceContour>(root);
  posFoundation = FindAll<IPosFoundation>(root);
  faceAfterFoundation = FindOne<IFaceAfterFoundation>(root);
  acneParent = FindOne<IAcneParent>(root);
  nose = FindOne<INose>(root);
  hairBeard = FindOne<IHairBeard>(root);
  hairWet = FindOne<IHairWet>(root);
  hairUp = FindOne<IHairUp>(root);
  hairDown = FindOne<IHairDown>(root);
  hair = FindOne<IHair>(root);
  beard = FindOne<IBeard>(root);
  tape = FindOne<ITape>(root);
  faceAfterMoiture = FindOne<IFaceAfterMoiture>(root);
}

void CharacterController::RestoreAndStart() {
  const int doneSteps = GetSaveProgress();
  if (doneSteps != 0) {
    Ref<CharacterController> self(this);
    DelayUtils::DelaySeconds(kDelayStartResumed, [self] {
      // A character taken off screen meanwhile (the player quit) has no level to start.
      if (!self) return;
      if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->StartGame();
    });
    return;
  }
  ShowHelpHer();
}

void CharacterController::ShowHelpHer() {
  Vec3 at = transform().position();
  if (GameObject* talk = posTalk.get())
    at = talk->transform().position();
  else
    Log().error("character \"{}\": no talk point (posTalk); the plea is shown at the character", gameObject().name());
  HelpHerPanelHook::Of(engine()).ShowHepHer(at);
}

int CharacterController::GetSaveProgress() {
  const int level = Level();
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  const DataIdSaveMakeUp* record = save ? save->GetDataSaveMakeUpByLevel(level) : nullptr;
  if (record) {
    dataSaveMakeUp = *record;
  } else {
    Log().error("level {}: character \"{}\": no saved progress record for the level; it starts from the first step",
                level, gameObject().name());
    dataSaveMakeUp = DataIdSaveMakeUp{};
  }
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  if (!sequencer) return 0;
  sequencer->SetStepMakeUp(stepsMakeUp, dataSaveMakeUp.cntDoneStep);
  // The sequencer refuses a broken script and a step count outside it; finish only what it
  // will really resume after.
  const int doneSteps = sequencer->curStepMakeUp ? sequencer->countStep : 0;
  for (int step = 0; step < doneSteps; ++step)
    for (TypeOfAction kind : sequencer->curStepMakeUp->ListStepsMakeUp[size_t(step)].ListActions) ForceFinishAction(kind);
  return doneSteps;
}

void CharacterController::ForceFinishAction(TypeOfAction _kind) {
  switch (_kind) {
    case TypeOfAction::StickAcne:
      ForEach(acnes, [](IAcne& f) { f.Hide(); });
      IfPresent(acneParent, [](IAcneParent& f) { f.ForceFinish(); });
      break;
    case TypeOfAction::FoamCleanser:
      IfPresent(cleanserBubble, [](ICleanserBubble& f) { f.ForceFinish(); });
      ForEach(acnes, [](IAcne& f) { f.Hide(); });
      IfPresent(acneParent, [](IAcneParent& f) { f.ForceFinish(); });
      break;
    case TypeOfAction::SkinMask:
      IfPresent(skinMask, [](ISkinMask& f) { f.ForceFinish(); });
      IfPresent(faceAfterSkinMask, [](IFaceAfterSkinMask& f) { f.ForceFinish(); });
      break;
    case TypeOfAction::Foundation:
      ForEach(posFoundation, [](IPosFoundation& f) { f.ForceFinish(); });
      IfPresent(faceAfterFoundation, [](IFaceAfterFoundation& f) { f.ForceFinish(); });
      break;
    case TypeOfAction::CleaningForcep: IfPresent(scratch, [](IScratch& f) { f.Hide(); }); break;
    case TypeOfAction::Bandage: ForEach(scars, [](IScar& f) { f.TreatMent(); }); break;
    case TypeOfAction::EyeMask: ForEach(eyeDarks, [](IEyeDark& f) { f.ForceFinish(); }); break;
    case TypeOfAction::BrushAcnePeek: IfPresent(blackNose, [](IBlackNose& f) { f.TreatMent(); }); break;
    case TypeOfAction::Scissors: ForEach(noseHair, [](INoseHair& f) { f.ForceFinish(); }); break;
    case TypeOfAction::Razor: ForEach(eyebrows, [](IEyebrow& f) { f.ForceFinish(); }); break;
    case TypeOfAction::BrushFaceContour: IfPresent(faceContour, [](IFaceContour& f) { f.ForceFinish(); }); break;
    case TypeOfAction::BrushNoseContour: IfPresent(nose, [](INose& f) { f.ForceFinish(); }); break;
    case TypeOfAction::Glasses: IfPresent(glasses, [](IGlass& f) { f.ForceFinish(); }); break;
    case TypeOfAction::ScissorHairBeard: IfPresent(hairBeard, [](IHairBeard& f) { f.ForceFinish(); }); break;
    case TypeOfAction::Shower: IfPresent(hairWet, [](IHairWet& f) { f.Appear(0); }); break;
    case TypeOfAction::Tape:
      IfPresent(hairDown, [](IHairDown& f) { f.ForceFinish(); });
      IfPresent(hairUp, [](IHairUp& f) { f.ForceFinish(); });
      IfPresent(hairWet, [](IHairWet& f) { f.ForceFinish(); });
      IfPresent(tape, [](ITape& f) { f.Active(); });
      IfPresent(hair, [](IHair& f) { f.ForceFinish(); });
      break;
    case TypeOfAction::ShaveFoam: IfPresent(beard, [](IBeard& f) { f.ForceFinish(); }); break;
    case TypeOfAction::Moiture: IfPresent(faceAfterMoiture, [](IFaceAfterMoiture& f) { f.ForceFinish(); }); break;
    default: break;  // the other kinds leave nothing on the face to finish
  }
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
  if (!options || id < 0 || id >= options->GetLength()) {
    Log().error("level {}: {}: no pick {} of {} to wear again; the saved pick is skipped", level,
                DataPaths::OptionChar(level), id, ToString(_kind));
    return;
  }
  DataPick pick = options->_data[size_t(id)];
  pick.SetData(id, _kind);
  RxManager::ChooseOptionFinal().Publish(pick);
}

void CharacterController::SetPosEndMakeUp() {
  if (GameObject* root = container.get()) root->transform().SetPosition({0, CameraHandle::LimitUnderY(), 0});
}

}  // namespace rp
