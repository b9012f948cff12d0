/*
 * Lets a piece be cut once: Drop reports to the group, disarms the trigger, then tips, lowers and
 * destroys the piece in one sequence.
 */
#include "features/hair/object_cutted.h"

#include "core/character/camera_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace rp {

void ObjectCutted::Awake() {
  _collider = gameObject().GetComponentInChildren<Collider2D>(true);
  ActiveCollider(false);
}

void ObjectCutted::ActiveCollider(bool _on) {
  // A piece already cut stays disarmed even when its whole group is armed.
  if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(_on && !dropped_);
}

void ObjectCutted::Drop() {
  if (dropped_) return;
  // Set before beCutting runs, so a call back into Drop from the group returns at once.
  dropped_ = true;
  if (beCutting) beCutting();
  if (Collider2D* trigger = _collider.get()) trigger->SetEnabled(false);
  TweenManager& tweens = engine().tweens();
  // With the view's bottom at -5 the piece falls to -7.
  const float bottom = CameraHandle::LimitUnderY() - kBelowView;
  SequenceHandle fall = tweens.Sequence(&lifeToken());
  fall.Append(tweens.Rotate(transform(), {0, 0, kTipAngle}, kTipTime))
      .Append(tweens.MoveY(transform(), bottom, kFallTime).SetEase(Ease::InOutSine))
      .AppendCallback([this] { engine().scene().Destroy(&gameObject()); });
}

}  // namespace rp
