/*
 * Turns the events of the eye-shadow work into strokes on the right eye at the right layer. A pick
 * sets the stroke count and id, NextStep then hands out layers from 0 up, and a finished brush
 * event moves the work to the second entry of the eye list. The counters index both the layer and
 * the eye, so the pick has to arrive before the first stroke.
 */
#include "features/eye_shadow/eye_shadow_handle.h"

#include <algorithm>

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/resources.h"

namespace rp {

namespace {

// Which coordinator the brushes of one engine work with.
struct CurrentHandle {
  Ref<EyeShadowHandle> handle;
};

// A list that was not loaded contains nothing, which is how a level without glitter answers false.
bool Lists(const std::shared_ptr<SO_DiffMakeUp>& list, int id) {
  return list && std::find(list->_dataDiffMakeUp.begin(), list->_dataDiffMakeUp.end(), id) != list->_dataDiffMakeUp.end();
}

}  // namespace

EyeShadowHandle* EyeShadowHandle::Current(Engine& engine) {
  EyeShadowHandle* handle = engine.Service<CurrentHandle>().handle.get();
  // A coordinator already marked for destruction counts as none, although the reference may still
  // reach it.
  return handle && !handle->destroyRequested() ? handle : nullptr;
}

void EyeShadowHandle::Awake() {
  for (IEyeShadow* eye : gameObject().GetComponentsInChildren<IEyeShadow>(true)) ListEyeShadow.emplace_back(eye);
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  _dataDiff = engine().resources().Load<SO_DiffMakeUp>(DataPaths::DiffEyeShadow(level));
  // No glitter list: no pick of the level uses glitter. One that is there but broken is
  // reported as it loads.
  const std::string purl = DataPaths::DiffEyeShadowPurl(level);
  if (engine().resources().Resolve(purl)) _dataDiffPurl = engine().resources().Load<SO_DiffMakeUp>(purl);

  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::BrushEyeShadow) return;
    cntStep = pick.GetLength();
    id = pick.GetId();
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::BrushEyeShadow) return;
    // The count returns to 0 as the eye changes, so the second eye starts again from layer 0.
    doneRight = true;
    cntComplete = 0;
  });
  RxManager::ActivePurlEyeShadow().Subscribe(*this, [this](const bool&) { SpawnPurl(); });
}

void EyeShadowHandle::OnEnable() {
  cntComplete = 0;
  doneRight = false;
  engine().Service<CurrentHandle>().handle = Ref<EyeShadowHandle>(this);
}

IEyeShadow* EyeShadowHandle::CurrentEye() const {
  const size_t index = doneRight ? 1 : 0;
  return index < ListEyeShadow.size() ? ListEyeShadow[index].get() : nullptr;
}

void EyeShadowHandle::NextStep() {
  // With cntStep 3, three calls start layers 0, 1 and 2, and a fourth does nothing.
  if (cntComplete >= cntStep) return;
  if (IEyeShadow* eye = CurrentEye()) eye->ScratchNewStep(cntComplete);
  ++cntComplete;
}

void EyeShadowHandle::DoneStep() {
  for (auto& eye : ListEyeShadow)
    if (IEyeShadow* e = eye.get()) e->DoneStep();
}

bool EyeShadowHandle::CheckDiff() const { return Lists(_dataDiff, id); }

bool EyeShadowHandle::CheckDiffPurl() const { return Lists(_dataDiffPurl, id); }

void EyeShadowHandle::SpawnPurl() {
  if (IEyeShadow* eye = CurrentEye()) eye->SpawnPurl(id);
  // Counting the glitter as a stroke closes the eye's sequence: in a pick of 3, two NextStep calls
  // and this one reach 3, and NextStep then returns early.
  ++cntComplete;
}

}  // namespace rp
