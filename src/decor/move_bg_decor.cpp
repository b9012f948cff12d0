/*
 * Moves the room along x, by the finger in LateUpdate or by one of three tweened pans, between
 * limits that ComputeLimits must have taken first. Each pan disables the component and kills the
 * earlier tween on the transform, so that finger and tween do not both write the position. The
 * sweep and the pan to an object enable it again at their end; the closing pan does not.
 */
#include "decor/move_bg_decor.h"

#include <algorithm>
#include <cmath>

#include "decor/ui_decor.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void MoveBGDecor::Awake() {
  if (!rect) rect = gameObject().GetComponent<RectTransform>();
}

float MoveBGDecor::x() const { return transform().localPosition().x; }

void MoveBGDecor::SetX(float _x) { transform().SetLocalPosition({_x, 0, 0}); }

void MoveBGDecor::ComputeLimits() {
  // Two zeros mean not measured yet. Once taken, the limits and posStart stay, even if the root's
  // width changes later.
  if (limitLeft != 0 || limitRight != 0) return;
  UIManager* ui = UIManager::Existing();
  RectTransform* root = ui ? ui->RectTrans() : nullptr;
  const RectTransform* room = rect.get();
  if (!root || !room) return;
  const float w = root->rect().w;
  const float s = room->rect().w * transform().localScale().x;
  // With a root 1000 wide and a room 1800 wide after scaling, limitLeft is 1000 - 1800 - 500 =
  // -1300 and limitRight is -500. The clamps below need limitLeft <= limitRight, so the room must
  // be at least as wide as the root.
  limitLeft = w - s - w / 2;
  limitRight = -w / 2;
  posStart = transform().localPosition().xy();
}

void MoveBGDecor::ResetDrag() {
  isSwiping = false;
  offset = posMouse = Vec2{};
}

Vec2 MoveBGDecor::PointerInParent(Vec2 _screen) const {
  const Transform* parent = transform().parent();
  if (!parent) return _screen;
  return parent->InverseTransformPoint(Vec3{_screen, 0}).xy();
}

void MoveBGDecor::LateUpdate() {
  Input& input = engine().input();
  bool overControls = false;
  if (input.touchCount() > 0)
    for (GameObject* hit : UiEventSystem::Of(engine()).RaycastAll(input.mousePosition()))
      if (hit && hit->GetComponentInParent<UIDecor>()) overControls = true;
  // Tested every frame, so a drag that slides onto the controls ends there too.
  if (input.touchCount() == 0 || overControls) {
    ResetDrag();
    return;
  }
  const Touch touch = input.GetTouch(0);
  if (touch.phase == TouchPhase::Began) touchStartPos = touch.position;
  if (touch.phase == TouchPhase::Moved) {
    const float d = touch.position.x - touchStartPos.x;
    const float at = x();
    if ((at >= limitLeft && at <= limitRight) || (at < limitLeft && d >= 0) || (at > limitRight && d < 0)) isSwiping = true;
  }
  // The anchor is taken once per drag, so the room does not jump to the finger. With the finger at
  // 100 and the room at -600, offset.x is -700; the finger at 60 then puts the room at -640.
  if (posMouse.x * posMouse.x + posMouse.y * posMouse.y < 1e-10f) {
    posMouse = PointerInParent(touch.position);
    offset = transform().localPosition().xy() - posMouse;
  }
  if (!isSwiping) return;
  posMouse = PointerInParent(touch.position);
  SetX(std::clamp(posMouse.x + offset.x, limitLeft, limitRight));
}

void MoveBGDecor::MoveAnimActive(std::function<void()> _callback) {
  ComputeLimits();
  SetEnabled(false);
  TweenManager& tweens = engine().tweens();
  tweens.Kill(&transform());
  Ref<MoveBGDecor> self(this);
  auto sweep = tweens.Sequence(&lifeToken());
  sweep.AppendInterval(kSweepDelay)
      .Append(tweens.LocalMove(transform(), {limitLeft, 0, 0}, kSweepTime).SetEase(Ease::InOutSine))
      .Append(tweens.LocalMove(transform(), {limitRight, 0, 0}, kSweepTime).SetEase(Ease::InOutSine))
      .AppendCallback([self, _callback] {
        if (!self) return;
        if (_callback) _callback();
        self->SetEnabled(true);
      });
}

void MoveBGDecor::MoveAnimDisable(std::function<void()> _callback) {
  SetEnabled(false);
  ResetDrag();
  const float span = limitRight - limitLeft;
  // The time shrinks with the distance: from halfway it is half of timeMoveMax. A span of 0 gives
  // 0 instead of a division by zero.
  const float time = span > 0 ? timeMoveMax * std::fabs(x() - limitRight) / span : 0;
  TweenManager& tweens = engine().tweens();
  tweens.Kill(&transform());
  Ref<MoveBGDecor> self(this);
  tweens.LocalMoveX(transform(), limitRight, time).SetLink(lifeToken()).OnComplete([self, _callback] {
    if (self && _callback) _callback();
  });
}

void MoveBGDecor::MoveToObjectUpdate(Vec2 _point, std::function<void()> _callback) {
  SetEnabled(false);
  ResetDrag();
  // Counted from the resting place, not the current one, because _point was taken at rest. With
  // posStart.x at -500 and limits -1300 and -500, a point at 300 gives -800; one at -200 gives
  // -300, held at -500.
  const float target = std::clamp(posStart.x - _point.x, limitLeft, limitRight);
  TweenManager& tweens = engine().tweens();
  tweens.Kill(&transform());
  Ref<MoveBGDecor> self(this);
  tweens.LocalMoveX(transform(), target, timeMoveMax).SetLink(lifeToken()).OnComplete([self, _callback] {
    if (!self) return;
    // Dragging comes on before the callback, so a pan started by the callback can still switch it
    // off.
    self->SetEnabled(true);
    if (_callback) _callback();
  });
}

}  // namespace rp
