/*
 * Carries a picked strip to each eye in turn and alternates with the lash brush it spawns. One
 * round runs from Approach through the contact in OnTrigger, the settling and squeeze in
 * OnTriggerPassed, and AfterClip, to OnLashBrushDone, which starts the next round or ends the
 * tool. carrying_ admits one contact per flight, and storeCallBack holds the placing of the strip
 * until the rig reports the clip moment.
 */
#include "features/brows_lashes/eye_lash_tool.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/brows_lashes/feature_contact.h"
#include "features/brows_lashes/i_brows_lashes_features.h"
#include "features/brows_lashes/stroke_eye_lash.h"
#include "features/eyes/pick_sprite.h"

namespace rp {

namespace {

// The strip of a lash pick, as the eye wears it.
constexpr int kLashSprite = 0;

}  // namespace

void EyeLashTool::AwakeTool() {
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnChooseOption(pick); });
  if (SkeletonAnimation* rig = skeleton.get())
    rig->events().Subscribe(*this, [this](const std::string& name) {
      if (name != kClipEvent || !storeCallBack) return;
      // The effect is moved out and the member cleared before it runs, so a repeated clip event
      // finds nothing and the strip is placed once. The explicit null is needed because a
      // moved-from std::function is not guaranteed to be empty.
      std::function<void()> clip = std::move(storeCallBack);
      storeCallBack = nullptr;
      clip();
    });
}

void EyeLashTool::Initialize() {
  SetDrag(false);
  SetTrigger(false);
  ShowHeld(false);
  ToSpawnPoint();
}

void EyeLashTool::OnChooseOption(const DataPick& _pick) {
  if (_pick.GetTypeOption() != _typeAction) return;
  // The list still takes taps while it slides away: a later pick only changes the strip.
  if (SpriteRenderer* held = lashHeld.get())
    if (std::shared_ptr<Sprite> strip = PickSprite(_pick, true, kLashSprite)) held->sprite = std::move(strip);
  // The camera move and the flight are started by the first pick alone; later ones have already
  // done their part by changing the strip.
  if (picked_) return;
  picked_ = true;
  ToSpawnPoint();
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] { Approach(); });
}

void EyeLashTool::Approach() {
  ShowHeld(true);
  FlyIn([this] {
    // Set before the trigger comes on, because OnTrigger drops contacts while this is false.
    carrying_ = true;
    SetTrigger(true);
    SetDrag(true);
    // Announced only on arrival: EyeLashHandle answers by switching on the hint and trigger of the
    // eye being worked.
    RxManager::ActiveTool().Publish(_typeAction);
    RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
  });
}

void EyeLashTool::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!carrying_) return;
  GameObject& other = collision.gameObject();
  IEyeLash* lash = other.GetComponent<IEyeLash>();
  if (!lash) return;
  // Cleared before settling starts, so touching another lash on the way cannot start a second
  // clip. A contact with something other than a lash returned earlier and leaves the strip ready.
  carrying_ = false;
  SetTrigger(false);
  SettleOnAndApply(collision, *lash, onTrigger);
}

void EyeLashTool::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  // Stored before the move and the squeeze begin, so it is in place whenever the clip event
  // arrives. The held strip is hidden just before the callback runs, so the tool no longer shows
  // it once the eye takes over.
  storeCallBack = [this, callBack = std::move(callBack)] {
    FeedbackHook::Of(engine()).PlaySoundEffect(kClipSound);
    ShowHeld(false);
    if (callBack) callBack();
  };
  SetDrag(false);
  engine().tweens().Move(transform(), target.position(), kSettleTime).OnComplete(GuardedBy(*this, [this] {
    SkeletonAnimation* rig = skeleton.get();
    if (!rig || !rig->Play(kClipClip, false, GuardedBy(*this, [this] { AfterClip(); }))) {
      // Without its squeeze the clip still lands, so the eye is never left waiting.
      if (storeCallBack) storeCallBack();
      storeCallBack = nullptr;
      AfterClip();
    }
  }));
}

void EyeLashTool::AfterClip() {
  ToSpawnPoint();
  ToolBoxManager* box = ToolBoxManager::Instance();
  GameObject* made = box ? box->SpawnTool(strokeEyeLash, box->PosSpawnToolMakeUp(), "the lash brush") : nullptr;
  RxManager::DoneBrush().Publish(_typeAction);
  StrokeEyeLash* brush = made ? made->GetComponentInChildren<StrokeEyeLash>(true) : nullptr;
  // Without a brush no doneStroke call would ever come, so the eye is counted as done here and the
  // tool moves on. The log adds 1 to the count, naming the first eye as 1.
  if (!brush) {
    Log().error("EyeLashTool on \"{}\": no lash brush came out, so the lashes of eye {} stay as placed",
                gameObject().name(), cntComplete + 1);
    OnLashBrushDone();
    return;
  }
  brush->doneStroke = GuardedBy(*this, [this] { OnLashBrushDone(); });
}

void EyeLashTool::OnLashBrushDone() {
  // After the first eye the count is 1, below kEyes, so the camera turns and Approach runs again
  // 1.01 s later. After the second it is 2, and the tool opens the final pick and goes.
  ++cntComplete;
  if (cntComplete < kEyes) {
    RxManager::ViewCameraByTypeTool().Publish(_typeAction);
    DelaySeconds(kNextEyeWait, [this] { Approach(); });
    return;
  }
  RxManager::ActiveOptionFinal().Publish(_typeAction);
  DestroyTool();
}

void EyeLashTool::ToSpawnPoint() {
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
}

void EyeLashTool::SetTrigger(bool _on) {
  if (Collider2D* c = _collider.get()) c->SetEnabled(_on);
}

void EyeLashTool::ShowHeld(bool _on) {
  if (SpriteRenderer* held = lashHeld.get()) held->SetEnabled(_on);
}

}  // namespace rp
