/*
 * Shaves the brows in a loop: Initialize glides in and starts a pass, and OnPassDone either calls
 * Initialize again or ends the tool. In between, the trigger methods record the brow under the
 * blade in _transEyebrow, which alone decides IsWorking. WhileWorking sets isDone at full
 * progress, and Update then counts down to the release.
 */
#include "features/shaving/razor.h"

#include "common/delay_utils.h"
#include "core/character/camera_handle.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider2d.h"
#include "engine/tween.h"
#include "features/brows_lashes/i_brows_lashes_features.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

void Razor::AwakeTool() {
  SetDrag(false);
  // The blade stays off until OnReacting, so it picks up no brow during the glide.
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
}

void Razor::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  SetDrag(false);
  DelaySeconds(kCameraWait, [this] {
    const Vec2 to = CameraHandle::PosMoveToEnableTool();
    engine().tweens().Move(transform(), {to.x, to.y, 0}, kGlideTime).OnComplete(GuardedBy(*this, [this] {
      StartPass(true);
    }));
  });
}

void Razor::OnReacting() {
  if (Collider2D* c = _collider.get()) c->SetEnabled(true);
  isDone = false;
  endTimer_ = 0;
}

void Razor::OnTrigger(Collider2D& collision, TriggerAction) {
  GameObject& other = collision.gameObject();
  if (!other.GetComponent<IEyebrow>()) return;
  IGetTrans* place = other.GetComponent<IGetTrans>();
  // The hairs follow the object IGetTrans names, or the brow itself without one; lastBrow_ keeps
  // the brow itself in either case.
  _transEyebrow = Ref<GameObject>(place ? &place->GetTransform().gameObject() : &other);
  lastBrow_ = Ref<GameObject>(&other);
}

void Razor::OnTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().GetComponent<IEyebrow>()) return;
  _transEyebrow = nullptr;
  StopWorking();
}

bool Razor::IsWorking() const { return _transEyebrow.get() != nullptr; }

void Razor::OnWorking(bool _working) {
  isPlayingEffect = _working;
  IFeedback& feedback = FeedbackHook::Of(engine());
  ParticleEmitter* hairs = effect.get();
  if (_working) {
    if (hairs) hairs->Play();
    feedback.PlayLoopSound(kLoopSound);
    vibration_.Start(*this);
  } else {
    if (hairs) hairs->Stop();
    feedback.StopLoopSound(kLoopSound);
    vibration_.Stop();
  }
}

void Razor::WhileWorking() {
  // The hairs take the razor's x but the brow's y, so they stay on the brow line as the blade
  // moves up and down.
  if (ParticleEmitter* hairs = effect.get(); hairs && _transEyebrow)
    hairs->transform().SetPosition({transform().position().x, _transEyebrow->transform().position().y, 0});
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  // Testing isDone first keeps later working frames from setting the timer back to 0, which would
  // hold off the end for as long as the finger works.
  if (!isDone && surface && surface->GetEraseProgress() == 1.0f) {
    isDone = true;
    endTimer_ = 0;
  }
}

// Counting here rather than in WhileWorking lets the wait run on after the blade has left the
// brow.
void Razor::Update() {
  if (!enable || !isDone) return;
  endTimer_ += engine().time().deltaTime;
  if (endTimer_ <= kFullClearWait) return;
  OnReleaseTouch();
  StopWorking();
}

void Razor::OnPassDone() {
  // The blade and the brow state are reset before Initialize, so the next brow starts as the first
  // did.
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  _transEyebrow = nullptr;
  isDone = false;
  ++cntComplete;
  RxManager::DoneBrush().Publish(_typeAction);
  // After the first brow the count is 1, so the razor glides in again; at 2 it falls through to
  // the ending.
  if (cntComplete < kBrows) {
    Initialize();
    return;
  }
  RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Center);
  DestroyTool();
  // The action's end outlives the razor, which is gone by then; it dies with the character
  // (a level left meanwhile ends no action).
  DelayUtils::DelaySeconds(kDoneActionWait, [brow = lastBrow_, unguarded = !lastBrow_] {
    // If no brow was at hand when the last pass ended, there is nothing to test and the event goes
    // out regardless. Otherwise the brow must still exist and not be marked for destruction.
    if (unguarded || (brow && !brow->destroyRequested())) RxManager::DoneActionMakeUp().Publish(true);
  });
}

}  // namespace rp
