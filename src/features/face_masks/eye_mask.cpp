#include "features/face_masks/eye_mask.h"

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "core/character/feature_ref.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/eyes/pick_sprite.h"
#include "features/face_masks/dark_eye_handle.h"
#include "features/face_masks/i_face_mask_features.h"

namespace rp {

namespace {

// The picture of a patch pick that the tool shows (of the pick's right side).
constexpr int kToolPatch = 0;

}  // namespace

void EyeMask::AwakeTool() {
  SetDrag(false);
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick); });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::EyeMask) OnPeeled();
  });
}

void EyeMask::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  SetDrag(false);
  if (ToolBoxManager* box = ToolBoxManager::Instance()) transform().SetPosition(box->PosSpawnToolMakeUp());
  const bool secondEye = DarkEyeHandle::cntComplete(engine()) != 0;
  transform().SetEulerAngles({0, secondEye ? 180.0f : 0.0f, 0});
}

void EyeMask::OnPick(const DataPick& _pick) {
  if (_pick.GetTypeOption() != TypeOfAction::EyeMask || picked_) return;
  picked_ = true;
  if (SpriteRenderer* picture = sprite.get())
    if (std::shared_ptr<Sprite> patch = PickSprite(_pick, true, kToolPatch)) picture->sprite = std::move(patch);
  Approach();
}

void EyeMask::Approach() {
  DelaySeconds(kApproachWait, [this] {
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void EyeMask::Arrive() {
  carrying_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void EyeMask::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!carrying_ || IsDoneAction()) return;
  GameObject& other = collision.gameObject();
  IEyeDark* circle = other.GetComponent<IEyeDark>();
  if (!circle) return;
  carrying_ = false;
  SetDrag(false);
  IGetTrans* place = other.GetComponent<IGetTrans>();
  FeatureRef<IEyeDark> target(circle);
  onTrigger(place ? place->GetTransform() : other.transform(), [target] {
    if (IEyeDark* c = target.get()) c->TreatMent();
  });
}

void EyeMask::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position();
  engine().tweens().Move(transform(), {at.x, at.y, 0}, kSettleTime).SetLink(lifeToken()).OnComplete(
      [this, callBack = std::move(callBack)] {
        IFeedback& feedback = FeedbackHook::Of(engine());
        feedback.PlaySoundEffect("apply_mask");
        feedback.VibrationLight();
        if (callBack) callBack();
        Initialize();
      });
}

void EyeMask::OnPeeled() {
  if (!picked_ || IsDoneAction()) return;
  if (!DarkEyeHandle::CheckComplete(engine())) {
    Approach();
    return;
  }
  SetIsDoneAction(true);
  RxManager::DoneActionMakeUp().Publish(true);
  DestroyTool();
}

}  // namespace rp
