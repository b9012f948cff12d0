/*
 * Runs the spray as a chain of callbacks. Arrive opens the drag and publishes the action once the
 * entry move ends; the first contact with wettable hair closes the drag and gives the caller a
 * target and a wetting callback. OnTriggerPassed then moves the tool over, runs that callback,
 * plays the clip and ends in Sprayed, which publishes the end of the action. The arrived_ flag and
 * the done flag together let one contact through per tool.
 */
#include "features/cleansing/shower.h"

#include "core/character/feature_ref.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/tween.h"
#include "features/hair/i_hair_features.h"

namespace rp {

void Shower::AwakeTool() {
  SetDrag(false);
  if (!_collider) _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  // Without a rig the length stays 0, and 0 is what the hair's Appear then receives.
  if (SkeletonAnimation* rig = skeleton.get()) timeAnimShower = rig->Duration(kSprayClip);
}

void Shower::Initialize() {
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, false);
  SetDrag(false);
  // A tool with no spawn move arrives at once, so the action is announced either way.
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
  else Arrive();
}

void Shower::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
}

void Shower::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  // Contacts made during the flight in are dropped, and so are those after the first hit.
  if (!arrived_ || IsDoneAction()) return;
  IHairWet* hair = collision.gameObject().GetComponentInParent<IHairWet>();
  if (!hair) return;
  // Set before onTrigger runs, so a further contact raised from inside it returns at the top.
  SetIsDoneAction(true);
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  SetDrag(false);
  // A cross-cast between two separate interfaces of one object; hair that lacks IGetTrans gives
  // null, and the collider's own transform becomes the target.
  IGetTrans* place = dynamic_cast<IGetTrans*>(hair);
  // The wetting runs only after the settle move, so the hair is held by a reference that is
  // checked again then; the spray length is copied so that the lambda needs nothing from the tool.
  FeatureRef<IHairWet> target(hair);
  const float spray = timeAnimShower;
  onTrigger(place ? place->GetTransform() : collision.transform(), [target, spray] {
    if (IHairWet* h = target.get()) h->Appear(spray);
  });
}

void Shower::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position();
  // Only x and y come from the target, as read at this moment: hair at (1, 2, 5) and a shower at z
  // -3 give (1, 2, -3). The lambda holds a bare `this`, hence the link to the tool's life token.
  engine().tweens().Move(transform(), {at.x, at.y, transform().position().z}, kSettleTime).SetLink(lifeToken()).OnComplete(
      [this, callBack = std::move(callBack)] {
        // Called in the same step that starts the clip, so the wetting and the spray begin
        // together.
        if (callBack) callBack();
        FeedbackHook::Of(engine()).PlaySoundEffect("shower");
        SkeletonAnimation* rig = skeleton.get();
        // With no rig, or when Play returns false, no end callback can be expected, so Sprayed is
        // called directly and the action still finishes.
        if (!rig || !rig->Play(kSprayClip, false, GuardedBy(*this, [this] { Sprayed(); }))) Sprayed();
      });
}

void Shower::Sprayed() {
  // Captures nothing, so it does not depend on the tool when the exit move calls it.
  auto done = [] { RxManager::DoneActionMakeUp().Publish(true); };
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool(done);
  } else {
    done();
    DestroyTool();
  }
}

}  // namespace rp
