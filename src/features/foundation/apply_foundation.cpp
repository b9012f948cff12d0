/*
 * Drives one paint pass that needs both enough coverage and enough touched points. The end of the
 * fly-in starts the pass, trigger hits fill LisPosFoundation, and Touched gives PassMayEnd its
 * count.
 */
#include "features/foundation/apply_foundation.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"

namespace rp {

void ApplyFoundation::AwakeTool() { SetDrag(false); }

void ApplyFoundation::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  SetDrag(false);
  // Without a fly-in component there is no arrival to wait for, so the pass starts at once.
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { StartPass(true); });
  else StartPass(true);
}

void ApplyFoundation::OnTrigger(Collider2D& collision, TriggerAction) {
  if (IsDoneAction()) return;
  IPosFoundation* point = collision.gameObject().GetComponent<IPosFoundation>();
  if (!point) return;
  // Points are compared by identity, so passing back over one adds nothing: with countCream 3,
  // hits on A, B and A leave two entries and the pass may not end yet.
  for (const FeatureRef<IPosFoundation>& touched : LisPosFoundation)
    if (touched.get() == point) return;
  LisPosFoundation.emplace_back(point);
}

int ApplyFoundation::Touched() const {
  int n = 0;
  for (const FeatureRef<IPosFoundation>& touched : LisPosFoundation) n += touched.get() != nullptr;
  return n;
}

void ApplyFoundation::OnWorking(bool _working) {
  isPlayingAudio = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_working) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(_working ? kPatClip : kIdleClip, true);
}

void ApplyFoundation::OnPassDone() {
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(kIdleClip, true);
  // Published before the fly-out begins, so the face has its finished look while the puff leaves;
  // the end of the action follows in `done`.
  RxManager::DoneBrush().Publish(_typeAction);
  auto done = [] { RxManager::DoneActionMakeUp().Publish(true); };
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool(done);
  } else {
    done();
    DestroyTool();
  }
}

}  // namespace rp
