/*
 * Carries a bandage from its spawn to the wound it covers. Arrival turns the drag on and announces
 * the tool; the first wound touched after that locks the action, and its place and a healing
 * callback go to onTrigger. OnTriggerPassed moves the bandage onto its target, runs its callback,
 * then replaces the tool with the peel-off page.
 */
#include "features/wound_care/bandage.h"

#include "core/character/feature_ref.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/i_move_tool_spawn.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/tween.h"
#include "features/wound_care/i_wound_features.h"

namespace rp {

void Bandage::AwakeTool() {
  _typeBandage = _typeAction == TypeOfAction::BandageScratch ? TypeBandage::scratch : TypeBandage::scar;
  SetDrag(false);
}

void Bandage::Initialize() {
  SetDrag(false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
  else Arrive();
}

void Bandage::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void Bandage::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction()) return;
  IScar* wound = collision.gameObject().GetComponentInParent<IScar>();
  if (!wound) return;
  SetIsDoneAction(true);
  SetDrag(false);
  IFeedback& feedback = FeedbackHook::Of(engine());
  feedback.PlaySoundEffect("apply_mask");
  feedback.VibrationLight();
  // IScar offers no position, so a wound that also implements IGetTrans supplies its own
  // transform; otherwise the touched collider's is used.
  IGetTrans* place = dynamic_cast<IGetTrans*>(wound);
  // Looked up again when the callback runs, as the wound may be gone by then.
  FeatureRef<IScar> target(wound);
  onTrigger(place ? place->GetTransform() : collision.transform(), [target] {
    if (IScar* w = target.get()) w->TreatMent();
  });
}

void Bandage::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  // Copied now, so the end of the move does not read target again.
  const Vec3 at = target.position();
  engine().tweens().Move(transform(), {at.x, at.y, 0}, kSettleTime).SetLink(lifeToken()).OnComplete(
      [this, at, callBack = std::move(callBack)] {
        transform().SetPosition({at.x, at.y, 0});
        if (callBack) callBack();
        RxManager::NewBandageMask().Publish(DataBandage{_typeBandage, transform().position()});
        DestroyTool();
      });
}

}  // namespace rp
