/*
 * Turns movement under a pressed finger into progress. FixedUpdate measures each physics step,
 * SetRubbing switches clip and sound together, and the virtual Foam and DoneAction decide who
 * hears the progress and what follows, so a subclass can reuse the rubbing.
 */
#include "features/cleansing/hand_cleanser.h"

#include <algorithm>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"

namespace rp {

void HandCleanser::AwakeTool() {
  SetDrag(false);
  if (!animator) animator = Ref<SkeletonAnimation>(gameObject().GetComponentInChildren<SkeletonAnimation>(true));
  if (SkeletonAnimation* rig = animator.get()) {
    rig->Play(kRubClip, true);
    // The looping clip is started and frozen at once, so SetRubbing only has to thaw or freeze it.
    rig->SetFreeze(true);
  }
}

void HandCleanser::Initialize() {
  SetDrag(false);
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
  else Arrive();
}

void HandCleanser::Arrive() {
  arrived_ = true;
  // Measured from the arrival point, so the fly-in does not count as a rub.
  last_ = transform().position();
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
}

void HandCleanser::FixedUpdate() {
  if (!arrived_ || IsDoneAction()) return;
  const Vec3 now = transform().position();
  const bool moved = Vec2::Distance(now.xy(), last_.xy()) >= kRubStep;
  // Updated on still steps too, so slow drift does not add up: two steps of 0.003 are both below
  // kRubStep.
  last_ = now;
  SetRubbing(engine().input().touchCount() > 0 && moved);
  if (!rubbing_) return;
  // At the default speed of 2e-5, going from 0 to 1 takes about 50,000 rubbing steps.
  currentFoamAlpha = std::min(1.0f, currentFoamAlpha + speed);
  Foam();
  if (currentFoamAlpha < 1) return;
  SetIsDoneAction(true);
  // Stops the loop and the clip before the next tool is called in.
  SetRubbing(false);
  SetDrag(false);
  DoneAction();
  DestroyTool();
}

void HandCleanser::SetRubbing(bool _on) {
  if (_on == rubbing_) return;
  rubbing_ = _on;
  if (SkeletonAnimation* rig = animator.get()) rig->SetFreeze(!_on);
  isPlayingAudio = _on;
  IFeedback& feedback = FeedbackHook::Of(engine());
  if (_on) feedback.PlayLoopSound(kLoopSound);
  else feedback.StopLoopSound(kLoopSound);
}

void HandCleanser::OnDisable() { SetRubbing(false); }

void HandCleanser::Foam() { RxManager::FacialFoam().Publish(currentFoamAlpha); }

void HandCleanser::DoneAction() {
  if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(clearFoam);
}

}  // namespace rp
