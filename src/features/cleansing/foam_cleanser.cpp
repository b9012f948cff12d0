/*
 * Takes the bottle through a cycle of drag, settle and squeeze until enough dots are creamed.
 * OnTrigger picks the dot and passes on a callback, OnTriggerPassed moves there and stores it, the
 * rig's event runs it, and AfterSqueeze either reopens the drag or hands over to the next tool.
 * The drag is off from the moment a dot is taken until its squeeze ends, so storeCallBack serves
 * one dot at a time.
 */
#include "features/cleansing/foam_cleanser.h"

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
#include "engine/physics/collider2d.h"
#include "engine/tween.h"

namespace rp {

void FoamCleanser::AwakeTool() {
  SetDrag(false);
  if (SkeletonAnimation* rig = skeleton.get())
    rig->events().Subscribe(*this, [this](const std::string& name) { OnEvent(name); });
}

void FoamCleanser::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  SetDrag(false);
  DelaySeconds(kCameraWait, [this] {
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void FoamCleanser::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
}

void FoamCleanser::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction() || int(ListPosCream.size()) >= countCream) return;
  IPosFoamCleanser* dot = collision.gameObject().GetComponent<IPosFoamCleanser>();
  if (!dot || dot->Creamed()) return;
  // A dot joins the list on contact but is Creamed only when the cream lands, so the list is what
  // keeps it from being counted twice.
  for (const FeatureRef<IPosFoamCleanser>& creamed : ListPosCream)
    if (creamed.get() == dot) return;
  IGetTrans* place = collision.gameObject().GetComponent<IGetTrans>();
  SetDrag(false);
  ListPosCream.emplace_back(dot);
  // Held as a reference that is looked up again when the cream lands, because the settle and the
  // clip take time.
  FeatureRef<IPosFoamCleanser> target(dot);
  onTrigger(place ? place->GetTransform() : collision.transform(), [target] {
    if (IPosFoamCleanser* d = target.get()) d->Cream();
  });
}

void FoamCleanser::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position() + offset;
  // Only x and y follow the dot; the bottle keeps its own z.
  engine().tweens().Move(transform(), {at.x, at.y, transform().position().z}, kSettleTime).SetLink(lifeToken()).OnComplete(
      [this, callBack = std::move(callBack)]() mutable {
        storeCallBack = std::move(callBack);
        SkeletonAnimation* rig = skeleton.get();
        if (!rig || !rig->Play(kUseClip, false, GuardedBy(*this, [this] { AfterSqueeze(); }))) {
          // Without its clip the squeeze is the cream landing at once.
          OnEvent(creamEvent);
          // Has to follow the cream event: it clears storeCallBack, and without that OnEvent does
          // nothing.
          AfterSqueeze();
        }
      });
}

void FoamCleanser::OnEvent(const std::string& name) {
  // Other events of the clip, and a cream event outside a squeeze, are ignored.
  if (name != creamEvent || !storeCallBack) return;
  storeCallBack();
  IFeedback& feedback = FeedbackHook::Of(engine());
  feedback.PlaySoundEffect("squeeze_cleanser");
  feedback.VibrationLight();
}

void FoamCleanser::AfterSqueeze() {
  storeCallBack = nullptr;
  // With countCream at 3, the first and second dots turn the drag back on and the third goes on to
  // the hand-over.
  if (int(ListPosCream.size()) < countCream) {
    SetDrag(true);
    return;
  }
  if (IsDoneAction()) return;
  SetIsDoneAction(true);
  auto handOver = [this] {
    if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(hand);
    DestroyTool();
  };
  if (IMoveToolEnd* move = moveToolEnd()) move->MoveWhenEndTool(handOver);
  else handOver();
}

}  // namespace rp
