/*
 * After the camera wait and the fly-in, Arrive opens the tool, and each hair then runs one cycle:
 * OnTrigger claims it, OnTriggerPassed moves in and snips, and EndCut counts it. cutting_ is true
 * for that whole cycle and keeps a second hair out. EndCut either reopens the tool for the next
 * hair or ends the action.
 */
#include "features/hair/scissors.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/transform.h"
#include "engine/tween.h"
#include "features/acne/nose_hair.h"

namespace rp {

void Scissors::AwakeTool() {
  skeleton = gameObject().GetComponentInChildren<SkeletonAnimation>(true);
  _collider = gameObject().GetComponent<Collider2D>();
  SetDrag(false);
}

void Scissors::Initialize() {
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play("idle", false);
  SetDrag(false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    // A tool without a spawn mover arrives where it stands, so the action can still begin.
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void Scissors::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
}

void Scissors::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || cutting_ || IsDoneAction()) return;
  NoseHair* hair = collision.gameObject().GetComponentInParent<NoseHair>();
  // A hair waits for the scissors while its trigger is armed; a cut one has switched it off.
  if (!hair || hair->doneObject || !hair->_collider || !hair->_collider->isActiveAndEnabled()) return;
  // Claimed here and not when the snipping starts, so another hair touched during the approach is
  // refused.
  cutting_ = true;
  onTrigger(hair->GetTransform(), [target = Ref<NoseHair>(hair)] {
    if (NoseHair* h = target.get()) h->Cutting();
  });
}

void Scissors::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  // Trigger and drag go off before the move, otherwise the finger would pull against the tween.
  SetWorking(false);
  const Vec3 at = target.position();
  engine().tweens().Move(transform(), {at.x, at.y, 0}, kApproach).SetLink(lifeToken()).OnComplete(
      [this, callBack = std::move(callBack)] {
        if (callBack) callBack();
        if (SkeletonAnimation* rig = skeleton.get()) rig->Play("cut", true);
        FeedbackHook::Of(engine()).PlayLoopSound(kLoopSound);
        // With the defaults, one hair takes 0.25 seconds of approach plus 2 of snipping, so 2.25
        // in all.
        DelaySeconds(timeCut, [this] { EndCut(); });
      });
}

void Scissors::EndCut() {
  FeedbackHook::Of(engine()).StopLoopSound(kLoopSound);
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play("idle", true);
  cutting_ = false;
  ++completeNoseHair;
  // With countNoseHair at 2, the first cut gives 1 < 2 and the tool works on; the second gives 2 <
  // 2, which is false, and the action ends with trigger and drag still off.
  if (completeNoseHair < countNoseHair) {
    SetWorking(true);
    return;
  }
  SetIsDoneAction(true);
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool([] { RxManager::DoneActionMakeUp().Publish(true); });
  } else {
    // Without an end mover nothing else would report the end or remove the tool, so both happen
    // here.
    RxManager::DoneActionMakeUp().Publish(true);
    DestroyTool();
  }
}

void Scissors::SetWorking(bool _on) {
  if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(_on);
  SetDrag(_on);
}

void Scissors::OnDestroy() {
  if (cutting_) FeedbackHook::Of(engine()).StopLoopSound(kLoopSound);
}

}  // namespace rp
