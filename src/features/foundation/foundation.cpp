/*
 * Runs the bottle as a chain in which each step starts the next: camera wait, fly-in, lid, drag,
 * then one press per point until countCream are served and the next tool is spawned. OnTrigger
 * reserves a point and takes the drag away, OnTriggerPassed settles and presses, and AfterPress
 * gives the drag back or hands over. A missing rig or fly-in component skips its step, so the
 * chain still goes on.
 */
#include "features/foundation/foundation.h"

#include "common/smart_pool.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween.h"

namespace rp {

void Foundation::AwakeTool() {
  SetDrag(false);
  if (SkeletonAnimation* rig = skeleton.get())
    rig->events().Subscribe(*this, [this](const std::string& name) { OnEvent(name); });
}

void Foundation::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  if (SkeletonAnimation* rig = skeleton.get()) {
    rig->Play(kOpenClip, false);
    // Holds the clip at its start through the wait and the fly-in; OpenLid lifts the freeze before
    // playing it again.
    rig->SetFreeze(true);
  }
  SetDrag(false);
  DelaySeconds(kCameraWait, [this] {
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { DelaySeconds(kLidWait, [this] { OpenLid(); }); });
    else OpenLid();
  });
}

void Foundation::OpenLid() {
  FeedbackHook::Of(engine()).PlaySoundEffect("openLid");
  SkeletonAnimation* rig = skeleton.get();
  if (!rig) {
    Arrive();
    return;
  }
  rig->SetFreeze(false);
  // When Play refuses the clip, no completion will come, so Arrive is called here. Its arrived_
  // flag lets just the first call take effect.
  if (!rig->Play(kOpenClip, false, GuardedBy(*this, [this] { Arrive(); }))) Arrive();
}

void Foundation::Arrive() {
  if (arrived_) return;
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
}

void Foundation::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction() || int(LisPosFoundation.size()) >= countCream) return;
  IPosFoundation* point = collision.gameObject().GetComponent<IPosFoundation>();
  if (!point || point->Creamed()) return;
  for (const FeatureRef<IPosFoundation>& served : LisPosFoundation)
    if (served.get() == point) return;
  IGetTrans* place = collision.gameObject().GetComponent<IGetTrans>();
  SetDrag(false);
  // Listed before the bottle moves, so another hit on the same point is turned away. With
  // countCream 3, the third entry also closes the list to further points.
  LisPosFoundation.emplace_back(point);
  // The drop lands later, so the callback keeps a checked reference, not the raw pointer.
  FeatureRef<IPosFoundation> target(point);
  onTrigger(place ? place->GetTransform() : collision.transform(), [target] {
    if (IPosFoundation* p = target.get()) p->Cream();
  });
}

void Foundation::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position() + offset;
  engine().tweens().Move(transform(), {at.x, at.y, transform().position().z}, kSettleTime).SetLink(lifeToken()).OnComplete(
      [this, callBack = std::move(callBack)]() mutable {
        storeCallBack = std::move(callBack);
        SkeletonAnimation* rig = skeleton.get();
        if (!rig || !rig->Play(kUseClip, false, GuardedBy(*this, [this] { AfterPress(); }))) {
          // Without the clip no event would let the drop go, so the event is raised by hand before
          // the press ends.
          OnEvent(creamEvent);
          AfterPress();
        }
      });
}

void Foundation::OnEvent(const std::string& name) {
  if (name != creamEvent || !storeCallBack) return;
  IFeedback& feedback = FeedbackHook::Of(engine());
  feedback.PlaySoundEffect("press_foundation");
  feedback.VibrationLight();
  GameObject* nozzle = posShoot.get();
  const Vec3 from = nozzle ? nozzle->transform().position() : transform().position();
  // The nozzle's height above the point the bottle stands over.
  const float distance = offset.y - (transform().position().y - from.y);
  SmartPool* pool = SmartPool::Instance();
  GameObject* drop = pool && waterDrop ? pool->Spawn(waterDrop, from, Quat::Identity()) : nullptr;
  IWaterDrop* falling = drop ? drop->GetComponentInChildren<IWaterDrop>(true) : nullptr;
  if (!falling) {
    Log().error("Foundation on \"{}\": no drop to let fall (waterDrop), the point is served at once", gameObject().name());
    storeCallBack();
    return;
  }
  falling->Shooting(distance, storeCallBack);
}

void Foundation::AfterPress() {
  // The list already includes the point just pressed: with countCream 3, the first two presses
  // give the drag back and the third goes on to the hand-over.
  if (int(LisPosFoundation.size()) < countCream) {
    SetDrag(true);
    return;
  }
  if (IsDoneAction()) return;
  SetIsDoneAction(true);
  auto handOver = [this] {
    // The next tool is spawned first because nextTool is read from this object, which DestroyTool
    // then gives up.
    if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(nextTool);
    DestroyTool();
  };
  if (IMoveToolEnd* move = moveToolEnd()) move->MoveWhenEndTool(handOver);
  else handOver();
}

}  // namespace rp
