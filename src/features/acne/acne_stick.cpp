/*
 * Runs the lancet from fly-in to handover. Contacts are ignored until Arrive; after that OnTrigger
 * records a pimple and OnTriggerPassed plays the poke as one sequence, whose last step, AfterPoke,
 * either gives the drag back or turns the stick over. The list of poked pimples is the shared
 * state: it blocks repeats, decides when to turn and is passed to the loop end.
 */
#include "features/acne/acne_stick.h"

#include <algorithm>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_box_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/acne.h"
#include "features/acne/acne_stick_end.h"

namespace rp {

void AcneStick::AwakeTool() {
  sprite = gameObject().GetComponentInChildren<SpriteRenderer>(true);
  SetDrag(false);
}

void AcneStick::Initialize() {
  SetDrag(false);
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  DelaySeconds(kCameraWait, [this] {
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void AcneStick::Arrive() {
  arrived_ = true;
  SetDrag(true);
  RxManager::ActiveTool().Publish(_typeAction);
  RxManager::ActiveEyeFollow().Publish(Ref<GameObject>(&gameObject()));
}

void AcneStick::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction()) return;
  Acne* acne = collision.gameObject().GetComponentInParent<Acne>();
  if (!acne || !acne->CheckCanPusout()) return;
  if (std::find(ListIAncePusOut.begin(), ListIAncePusOut.end(), acne) != ListIAncePusOut.end()) return;
  // A poke still playing ends now, its pimple opened, so the list never holds a pimple
  // that was never poked; it may be the one that turns the stick over.
  poke_.Kill(true);
  // Checked again because finishing the running poke calls AfterPoke. With countAcne 3 and the
  // third poke playing, a fourth contact ends that poke, AfterPoke sees 3 of 3 and turns the stick
  // over, and the fourth pimple must not be taken. After only one poke, AfterPoke turns the drag
  // on instead, and the next line turns it off again.
  if (IsDoneAction() || int(ListIAncePusOut.size()) >= countAcne) return;
  SetDrag(false);
  // Recorded at contact, before the prick, so that AfterPoke already counts this pimple when it
  // compares the list with countAcne.
  ListIAncePusOut.emplace_back(acne);
  onTrigger(acne->GetTransform(), [pimple = Ref<Acne>(acne)] {
    if (Acne* a = pimple.get()) a->PusOut();
  });
}

void AcneStick::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  const Vec3 at = target.position();
  TweenManager& tweens = engine().tweens();
  poke_ = tweens.Sequence(&lifeToken());
  // With the default offset, a pimple at (1, 2) is approached at (1.25, 2.25), pricked at (1, 2)
  // and left at (1.5, 2.5). The callback sits between prick and retreat, so the pimple opens while
  // the tip is on it.
  poke_.Append(tweens.Move(transform(), at + offset, kApproach))
      .Append(tweens.Move(transform(), at, timeInject))
      .AppendCallback([this, callBack = std::move(callBack)] {
        FeedbackHook::Of(engine()).PlaySoundEffect("poke_acne");
        if (callBack) callBack();
      })
      .Append(tweens.Move(transform(), at + offset * 2, timeInject))
      .AppendCallback([this] { AfterPoke(); });
}

void AcneStick::AfterPoke() {
  // The turn keeps the drag off: the loop end must appear where the lancet stood.
  if (int(ListIAncePusOut.size()) >= countAcne) TurnOver();
  else SetDrag(true);
}

void AcneStick::TurnOver() {
  if (IsDoneAction()) return;
  // Marked done before the half turn starts, so contacts during the turn are refused and a second
  // call returns early.
  SetIsDoneAction(true);
  GameObject* mount = turn.get();
  if (!mount && sprite) mount = &sprite->gameObject();
  if (!mount) {
    HandOver();
    return;
  }
  Transform& t = mount->transform();
  engine()
      .tweens()
      .LocalRotate(t, t.localEulerAngles() + Vec3{0, 0, 180}, kTurnTime, RotateMode::Beyond360)
      .SetLink(lifeToken())
      .OnComplete([this] { HandOver(); });
}

// The loop end is created and given the list before DestroyTool, since both its position and its
// pimples come from this stick.
void AcneStick::HandOver() {
  if (ToolBoxManager* box = ToolBoxManager::Instance())
    if (GameObject* end = box->SpawnTool(acneStickEndPrefab, transform().position(), "the acne stick's loop end"))
      if (AcneStickEnd* loop = end->GetComponentInChildren<AcneStickEnd>(true)) loop->TakePoked(ListIAncePusOut);
  DestroyTool();
}

}  // namespace rp
