/*
 * Runs the loop end from handover to the end of the action. TakePoked fixes how many pimples must
 * be squeezed; OnTrigger then takes them one at a time, OnTriggerPassed plays the press and lift,
 * and AfterSqueeze returns the drag or calls Finish. Finish is also reached directly from
 * TakePoked when nothing is left to squeeze.
 */
#include "features/acne/acne_stick_end.h"

#include <algorithm>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "features/acne/acne.h"

namespace rp {

void AcneStickEnd::Initialize() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void AcneStickEnd::TakePoked(const std::vector<Ref<Acne>>& _poked) {
  ListIAncePusOut.clear();
  for (const Ref<Acne>& pimple : _poked)
    if (pimple && pimple->CheckCanPusEnd()) ListIAncePusOut.push_back(pimple);
  // The count follows the filtered list. If three pimples are handed over and one is gone or no
  // longer in pusOut, countAcne becomes 2, so the action does not wait for a pimple that cannot be
  // squeezed.
  countAcne = int(ListIAncePusOut.size());
  if (countAcne == 0) Finish();
}

void AcneStickEnd::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction()) return;
  Acne* acne = collision.gameObject().GetComponentInParent<Acne>();
  if (!acne || !acne->CheckCanPusEnd()) return;
  // The pimple stays in pusOut until the press ends, so during the press this list, not the
  // status, stops the same pimple from being counted twice.
  if (std::find(ListAcnePusEnd.begin(), ListAcnePusEnd.end(), acne) != ListAcnePusEnd.end()) return;
  // A squeeze still playing ends now, so every pimple in the list is really squeezed; it
  // may be the last one, which ends the action.
  squeeze_.Kill(true);
  if (IsDoneAction() || int(ListAcnePusEnd.size()) >= countAcne) return;
  SetDrag(false);
  ListAcnePusEnd.emplace_back(acne);
  acne->PusAnim();
  onTrigger(acne->GetTransform(), [pimple = Ref<Acne>(acne)] {
    if (Acne* a = pimple.get()) a->PusEnd();
  });
}

void AcneStickEnd::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position();
  // With the default offsets, a pimple at (1, 2) is pressed from (1, 2.06) down to y 2.01, and the
  // loop then lifts to (1.5, 2.45).
  const Vec3 press = at + offset;
  TweenManager& tweens = engine().tweens();
  squeeze_ = tweens.Sequence(&lifeToken());
  squeeze_.Append(tweens.Move(transform(), press, kApproach))
      .Append(tweens.MoveY(transform(), press.y - kPressDepth, kPressTime))
      .AppendCallback([this, callBack = std::move(callBack)] {
        FeedbackHook::Of(engine()).PlaySoundEffect("remove_acne");
        if (callBack) callBack();
      })
      .AppendInterval(kLiftWait)
      .Append(tweens.Move(transform(), at + offsetEnd, timePusEnd))
      .AppendCallback([this] { AfterSqueeze(); });
}

void AcneStickEnd::AfterSqueeze() {
  if (int(ListAcnePusEnd.size()) < countAcne) SetDrag(true);
  else Finish();
}

void AcneStickEnd::Finish() {
  if (IsDoneAction()) return;
  SetIsDoneAction(true);
  SetDrag(false);
  if (IMoveToolEnd* move = moveToolEnd()) {
    move->MoveWhenEndTool([] { RxManager::DoneActionMakeUp().Publish(true); });
  } else {
    RxManager::DoneActionMakeUp().Publish(true);
    DestroyTool();
  }
  // Runs as the fly-out begins, not when it ends. In a squeeze played in full, kLiftWait plus
  // timePusEnd gives 0.75 s after PusEnd, the same as the pimple's default wait of 0.25 plus
  // duration of 0.5. A longer pimple duration alone would let Hide cut the last reveal short.
  for (const Ref<Acne>& pimple : ListAcnePusEnd)
    if (Acne* a = pimple.get()) a->Hide();
}

}  // namespace rp
