/*
 * Takes the wand through one pass for each eye. A pick starts a delay, a fly-in and the clip; the
 * glue event freezes the clip and publishes ActiveTool, which makes the next lid due; a contact
 * settles the wand, lays the mascara and releases the clip, whose end leads to NextStep. The flags
 * picked_, waiting_ and glued_ keep a pick, a contact and a glue event from being counted out of
 * turn.
 */
#include "features/brows_lashes/mascara_tool.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/tween.h"
#include "features/brows_lashes/feature_contact.h"
#include "features/brows_lashes/i_brows_lashes_features.h"
#include "features/brows_lashes/mascara_handle.h"

namespace rp {

namespace {

// The wand turned round for the other eye.
constexpr Vec3 kMirrored{0, 180, 0};

}  // namespace

void MascaraTool::AwakeTool() {
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnChooseOption(pick); });
  if (SkeletonAnimation* rig = skeleton.get())
    rig->events().Subscribe(*this, [this](const std::string& name) {
      if (name == gluEvent) Glue();
    });
}

void MascaraTool::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  SetDrag(false);
  if (SkeletonAnimation* rig = skeleton.get()) rig->SetFreeze(true);
}

void MascaraTool::OnChooseOption(const DataPick& _pick) {
  // The list still takes taps while it slides away; the first pick is the one the wand takes.
  if (_pick.GetTypeOption() != _typeAction || picked_) return;
  picked_ = true;
  idMas = _pick.GetId() + 1;
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(ClipOf(idMas), false);
  Approach();
}

void MascaraTool::Approach() {
  DelaySeconds(kApproachWait, [this] {
    FlyIn([this] {
      // Cleared for each pass, so NextStep judges the glue event of the clip about to play and not
      // the one before.
      glued_ = false;
      SkeletonAnimation* rig = skeleton.get();
      if (!rig) {
        Log().error("MascaraTool on \"{}\": no rig, so the wand cannot lay mascara", gameObject().name());
        Finish();
        return;
      }
      rig->SetFreeze(false);
      // When Play refuses the clip, its completion cannot be relied on to reach NextStep, so the
      // wand finishes here.
      if (!rig->Play(ClipOf(idMas), false, GuardedBy(*this, [this] { NextStep(); }))) Finish();
    });
  });
}

void MascaraTool::Glue() {
  glued_ = true;
  waiting_ = true;
  if (SkeletonAnimation* rig = skeleton.get()) rig->SetFreeze(true);
  SetDrag(true);
  // MascaraHandle arms the lid and raises its count on this message, so waiting_ has to be true by
  // now for the first contact to count.
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void MascaraTool::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!waiting_) return;
  GameObject& other = collision.gameObject();
  IMascara* mascara = other.GetComponent<IMascara>();
  if (!mascara) return;
  // Closed before the hand-over, so a second contact in the same pass is ignored.
  waiting_ = false;
  SettleOnAndApply(collision, *mascara, onTrigger);
}

void MascaraTool::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  SetDrag(false);
  // The mascara is laid once the 0.25 s move ends, and only then does the frozen clip run on.
  engine().tweens().Move(transform(), target.position(), kSettleTime).OnComplete(GuardedBy(*this, [this, callBack] {
    if (callBack) callBack();
    if (SkeletonAnimation* rig = skeleton.get()) rig->SetFreeze(false);
    FeedbackHook::Of(engine()).VibrationLight();
  }));
}

void MascaraTool::NextStep() {
  if (!glued_) {
    // A clip without its glue event never waits for a lid: end rather than loop for ever.
    Log().error("MascaraTool on \"{}\": clip \"{}\" has no \"{}\" event, so the wand ends here", gameObject().name(),
                ClipOf(idMas), gluEvent);
    Finish();
    return;
  }
  MascaraHandle* handle = MascaraHandle::Of(engine());
  // After the first glue event the count is 1 and the wand goes on; after the second it is 2,
  // equal to kPasses, and the wand finishes. Without a handle it finishes too.
  if (!handle || handle->CheckComplete()) {
    Finish();
    return;
  }
  transform().SetLocalEulerAngles(kMirrored);
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
  if (SkeletonAnimation* rig = skeleton.get()) rig->Play(ClipOf(idMas), false);
  Initialize();
  Approach();
}

void MascaraTool::Finish() {
  RxManager::DoneBrush().Publish(_typeAction);
  RxManager::ActiveOptionFinal().Publish(_typeAction);
  DestroyTool();
  if (MascaraHandle* handle = MascaraHandle::Of(engine())) handle->ActiveOpenClose(true);
}

}  // namespace rp
