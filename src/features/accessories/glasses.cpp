/*
 * Waits for one upward stroke and then takes the glasses off. The ActiveTool event arms the
 * component through WaitForSwipe, Update feeds the first touch to CheckSwipe, and a counted stroke
 * runs AnimDisabled, whose finished rise asks the sequencer for the next action. doneCheck gates
 * the polling, while doneObject keeps a later Glasses event from arming it again.
 */
#include "features/accessories/glasses.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"

namespace rp {

void Glasses::Awake() {
  glasses = gameObject().GetComponent<SpriteRenderer>();
  doneCheck = true;
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::Glasses && !doneObject) WaitForSwipe();
  });
}

void Glasses::WaitForSwipe() {
  if (SpriteRenderer* picture = glasses.get()) picture->gameObject().SetActive(true);
  if (GameObject* hint = tutorial.get()) hint->SetActive(true);
  // Forgets a finger that is already down, so its moves are refused until a new touch begins.
  touchSeen_ = false;
  doneCheck = false;
}

void Glasses::Update() {
  if (doneCheck) return;
  const Input& input = engine().input();
  if (input.touchCount() == 0) {
    touchSeen_ = false;
    return;
  }
  const Touch touch = input.GetTouch(0);
  if (CheckSwipe(touch.phase, touch.position)) AnimDisabled();
}

bool Glasses::CheckSwipe(TouchPhase phase, Vec2 position) {
  switch (phase) {
    case TouchPhase::Began:
      touchStartPos = position;
      touchSeen_ = true;
      return false;
    case TouchPhase::Moved: {
      if (!touchSeen_) return false;
      const float dx = position.x - touchStartPos.x;
      const float dy = position.y - touchStartPos.y;
      // Squared lengths avoid a root. With minDistance 150, a move of (90, 120) gives 8100 + 14400
      // = 22500 and just counts; (200, -1) is long enough but points down.
      return dy >= 0 && dx * dx + dy * dy >= minDistance * minDistance;
    }
    case TouchPhase::Ended:
      touchSeen_ = false;
      return false;
    default: return false;
  }
}

void Glasses::AnimDisabled() {
  // Set before the tweens start, so moves made during the flight cannot start a second one and
  // advance the level twice.
  doneCheck = true;
  doneObject = true;
  if (GameObject* hint = tutorial.get()) hint->SetActive(false);
  TweenManager& tweens = engine().tweens();
  // The callback looks the sequencer up when the rise ends, so it holds no pointer that could
  // outlive it.
  tweens.MoveY(transform(), transform().position().y + kRise, kFlyTime).SetLink(lifeToken()).OnComplete([] {
    if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->NextAction();
  });
  if (SpriteRenderer* picture = glasses.get()) {
    const Color clear{picture->color.r, picture->color.g, picture->color.b, 0};
    // The lambdas hold a raw picture pointer, so this tween is tied to the picture's own life
    // token.
    tweens.Value<Color>(
        picture, [picture] { return picture->color; }, [picture](Color c) { picture->color = c; }, clear, kFlyTime,
        &picture->lifeToken());
  }
  FeedbackHook::Of(engine()).PlaySoundEffect(kSound);
}

void Glasses::ForceFinish() {
  doneCheck = true;
  doneObject = true;
  gameObject().SetActive(false);
}

}  // namespace rp
