/*
 * Initialize tweens the tool up to its place and Arrive opens it for cutting. From then on
 * OnTrigger hands each piece over with a drop action, OnTriggerPassed runs that action and refills
 * stopIn_, and Update drains it until StopCutting. The DoneBrush message leads to Finish, which
 * can come at any stage, even before Arrive.
 */
#include "features/hair/scisscor_hair_beard.h"

#include "core/character/camera_handle.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/tween.h"
#include "features/hair/object_cutted.h"

namespace rp {

void ScisscorHairBeard::AwakeTool() {
  skeleton = gameObject().GetComponentInChildren<SkeletonAnimation>(true);
  SetDrag(false);
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::ScissorHairBeard) Finish();
  });
}

void ScisscorHairBeard::Initialize() {
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play("idle", false);
  SetDrag(false);
  // With the enable point at y = 1, the target is y = 1 - 4 = -3.
  const Vec2 enable = CameraHandle::PosMoveToEnableTool();
  engine()
      .tweens()
      .Move(transform(), {enable.x, enable.y - kBelowEnable, 0}, kArriveTime)
      .SetLink(lifeToken())
      .OnComplete([this] { Arrive(); });
}

void ScisscorHairBeard::Arrive() {
  // A finished tool must not become draggable or announce itself again.
  if (IsDoneAction()) return;
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void ScisscorHairBeard::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction()) return;
  ObjectCutted* piece = collision.gameObject().GetComponentInParent<ObjectCutted>();
  // A piece that is already falling is skipped, so brushing over it does not prolong the snipping.
  if (!piece || piece->dropped()) return;
  // The piece is looked up again when the action runs, so one that has gone by then is skipped.
  onTrigger(piece->transform(), [target = Ref<ObjectCutted>(piece)] {
    if (ObjectCutted* p = target.get()) p->Drop();
  });
}

void ScisscorHairBeard::OnTriggerPassed(Transform&, std::function<void()> callBack) {
  if (callBack) callBack();
  // Refilled before the early return, so a cut during the loop counts too: cuts at 0 and 0.3
  // seconds stop the loop at about 0.8, not 0.5.
  stopIn_ = kStopCut;
  // The flag is tested after the callback because dropping the piece may end the action, and the
  // loop must not start after that.
  if (isCutting || IsDoneAction()) return;
  isCutting = true;
  FeedbackHook::Of(engine()).PlayLoopSound(kLoopSound);
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play("cut", true);
}

void ScisscorHairBeard::Update() {
  if (!isCutting) return;
  stopIn_ -= engine().time().deltaTime;
  if (stopIn_ <= 0) StopCutting();
}

void ScisscorHairBeard::StopCutting() {
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play("idle", false);
  if (isCutting) FeedbackHook::Of(engine()).StopLoopSound(kLoopSound);
  isCutting = false;
}

void ScisscorHairBeard::Finish() {
  if (IsDoneAction()) return;
  // Set first, so a repeated DoneBrush message returns at the check above.
  SetIsDoneAction(true);
  SetDrag(false);
  StopCutting();
  // Still on its way up (the pieces were gone before it arrived): it turns back from there.
  engine().tweens().Kill(&transform());
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool([] { RxManager::DoneActionMakeUp().Publish(true); });
  } else {
    RxManager::DoneActionMakeUp().Publish(true);
    DestroyTool();
  }
}

void ScisscorHairBeard::OnDestroy() {
  // The loop belongs to the engine's feedback service, so it has to be stopped explicitly when the
  // tool goes.
  if (isCutting) FeedbackHook::Of(engine()).StopLoopSound(kLoopSound);
}

}  // namespace rp
