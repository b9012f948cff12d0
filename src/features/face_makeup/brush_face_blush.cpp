/*
 * Runs the blush brush from the pick to the hand-over. A pick for this tool either starts a chain
 * of camera wait, fly-in, opening clip and painting pass, or ends the action through EndEmpty when
 * it has no blush picture. The colours are loaded before the subscription, because OnPick looks up
 * the stroke colour by the pick's id.
 */
#include "features/face_makeup/brush_face_blush.h"

#include "common/delay_utils.h"
#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/resources.h"

namespace rp {

void BrushFaceBlush::AwakeTool() {
  dataColor = engine().resources().Load<SO_Color>(
      DataPaths::Color(GameFlowHooks::Of(engine()).story().GetLevelStory(), DataPaths::BrushColor::FaceBlush));
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == _typeAction) OnPick(pick);
  });
}

void BrushFaceBlush::Initialize() {
  SetDrag(false);
  if (SkeletonAnimation* rig = skeleton.get()) rig->SetFreeze(true);
}

void BrushFaceBlush::OnPick(const DataPick& _pick) {
  // An empty list and a null first entry both count as no blush; the empty test comes first
  // because front() on an empty list is undefined.
  if (_pick._dataRight.ListSprite.empty() || !_pick._dataRight.ListSprite.front()) {
    EndEmpty();
    return;
  }
  SetStrokeColor(ColorFrom(dataColor.get(), _pick.GetId()));
  FreezeAt(kOpenClip);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    FlyIn([this] { PlayOnce(kOpenClip, [this] { StartPass(); }); });
  });
}

void BrushFaceBlush::EndEmpty() {
  RxManager::DoneBrush().Publish(_typeAction);
  DestroyTool();
  // This wait outlives the brush, which is gone by then: it belongs to the action, so it
  // starts the next one only while the action it ends is still the current one.
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  if (!sequencer) return;
  Ref<StepMakeUpHandle> ref(sequencer);
  // Both counters are remembered now and compared after the wait: if the sequencer has gone from
  // action 3 to action 4 meanwhile, NextAction is not called and action 4 is not skipped.
  const int step = sequencer->countStep, action = sequencer->countAction();
  DelayUtils::DelaySeconds(kEmptyNextWait, [ref, step, action] {
    if (ref && ref->countStep == step && ref->countAction() == action) ref->NextAction();
  });
}

void BrushFaceBlush::OnPassDone() {
  RxManager::DoneBrush().Publish(_typeAction);
  // The kind is copied into the callback, so the hand-over does not read a member of the departing
  // brush.
  FlyOut([kind = _typeAction] { RxManager::ActiveOptionFinal().Publish(kind); });
}

}  // namespace rp
