/*
 * Carries one lens from its cap to an eye in three phases: a flight with dragging off, a drag by
 * the player, and a settling tween after the first contact with an eye. MoveToTarget opens the
 * drag phase on arrival, OnTrigger ends the search by marking the action done, and OnTriggerPassed
 * plays the ending and destroys the tool.
 */
#include "features/eyes/len.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_lifetime.h"
#include "core/character/feature_ref.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/eyes/i_eye.h"
#include "core/tools/i_get_trans.h"

namespace rp {

void Len::AwakeTool() {
  SetDrag(false);
}

void Len::SetData(std::shared_ptr<Sprite> _sprite, std::function<void()> _callback) {
  if (SpriteRenderer* picture = sprite.get(); picture && _sprite) picture->sprite = std::move(_sprite);
  _doneLen = std::move(_callback);
}

void Len::MoveToTarget(Vec3 _point) {
  // Leaves the case's hierarchy first, so that the case sliding back to its own place does not
  // drag the lens along.
  transform().SetParent(nullptr, true);
  engine().tweens().Move(transform(), _point, kMoveTime).OnComplete(GuardedBy(*this, [this] {
    SetDrag(true);
    RxManager::ActiveTool().Publish(_typeAction);
  }));
}

void Len::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (IsDoneAction()) return;
  GameObject& other = collision.gameObject();
  IEye* eye = other.GetComponent<IEye>();
  if (!eye) return;
  SetIsDoneAction(true);
  IGetTrans* place = other.GetComponent<IGetTrans>();
  // The eye is looked up again when the callback runs, because the settling and both pulses take
  // 0.25 + 0.5 + 0.5 = 1.25 seconds and the eye may be gone by then.
  FeatureRef<IEye> target(eye);
  onTrigger(place ? place->GetTransform() : other.transform(), [target] {
    if (IEye* e = target.get()) e->Apply();
  });
}

void Len::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  SetDrag(false);
  TweenManager& tweens = engine().tweens();
  tweens.Sequence(&lifeToken())
      .Append(tweens.Move(transform(), target.position(), kSettleTime))
      .Append(tweens.Scale(transform(), kPulseScale, kPulseTime))
      .Append(tweens.Scale(transform(), 1, kPulseTime))
      .AppendCallback([this, callBack = std::move(callBack)] {
        IFeedback& feedback = FeedbackHook::Of(engine());
        feedback.PlaySoundEffect("wearLen");
        feedback.VibrationLight();
        // The eye takes the lens before the case is told, since the case's next step asks at once
        // whether any eye is left.
        if (callBack) callBack();
        if (_doneLen) _doneLen();
        DestroyTool();
      });
}

}  // namespace rp
