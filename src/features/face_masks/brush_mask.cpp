#include "features/face_masks/brush_mask.h"

#include "core/data/data_paths.h"
#include "core/data/so_color.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/rotate_tool_make_up.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/tween.h"

namespace rp {

void BrushMask::AwakeTool() {
  SetDrag(false);
  rotateTool = Ref<RotateToolMakeUp>(gameObject().GetComponentInChildren<RotateToolMakeUp>(true));
  SetTilt(false);
}

void BrushMask::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  const int level = GameFlowHooks::Of(engine()).story().GetLevelStory();
  dataColor = engine().resources().Load<SO_Color>(DataPaths::Color(level, DataPaths::BrushColor::BrushMask));
}

void BrushMask::MoveToBox(Vec3 posMove, std::function<void()> doneMoveToBox) {
  engine().tweens().Move(transform(), posMove, kToBoxTime).SetLink(lifeToken()).OnComplete(
      [this, done = std::move(doneMoveToBox)]() mutable { TakeLoad(std::move(done)); });
}

void BrushMask::TakeLoad(std::function<void()> doneMoveToBox) {
  std::function<void()> flyIn = [this, done = std::move(doneMoveToBox)] {
    if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, false);
    if (done) done();
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { StartPass(); });
    else StartPass();
  };
  SkeletonAnimation* rig = skeleton.get();
  if (!rig) {
    flyIn();
    return;
  }
  if (dataColor && !dataColor->ListColor.empty()) rig->SetSlotColor(kCreamSlot, dataColor->ListColor.front());
  if (!rig->Play(kTakeClip, false, GuardedBy(*this, flyIn))) flyIn();
}

void BrushMask::OnReacting() { SetTilt(true); }

void BrushMask::OnPassDone() {
  SetTilt(false);
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, true);
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool([] { RxManager::DoneBrush().Publish(TypeOfAction::BrushMask); });
  } else {
    RxManager::DoneBrush().Publish(TypeOfAction::BrushMask);
    DestroyTool();
  }
}

void BrushMask::OnWorking(bool _working) {
  isPlayingAudio = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_working) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
}

void BrushMask::SetTilt(bool _on) {
  if (RotateToolMakeUp* tilt = rotateTool.get()) tilt->SetEnabled(_on);
}

}  // namespace rp
