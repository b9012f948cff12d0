/*
 * Loads a brush with cream, brings it in and dabs dots until countCream of them are taken, then
 * spawns the next tool and goes. Control runs from MoveToBox through TakeLoad to Arrive, then
 * circles through OnTrigger, OnTriggerPassed and AfterDab for each dot. ListPosMoiture holds the
 * dots already taken, and its size is the progress.
 */
#include "features/cleansing/brush_moiture.h"

#include "core/events/rx_manager.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "features/masks/fade_layer.h"

namespace rp {

void BrushMoiture::AwakeTool() {
  SetDrag(false);
  if (SpriteRenderer* load = creamBrush.get()) load->color.a = 0;
}

void BrushMoiture::Initialize() {
  RxManager::ViewCameraByTypeTool().Publish(_typeAction);
  SetDrag(false);
}

void BrushMoiture::MoveToBox(Vec3 posMove, std::function<void()> doneMoveToBox) {
  engine().tweens().Move(transform(), posMove, kToBoxTime).SetLink(lifeToken()).OnComplete(
      [this, done = std::move(doneMoveToBox)]() mutable { TakeLoad(std::move(done)); });
}

void BrushMoiture::TakeLoad(std::function<void()> doneMoveToBox) {
  TweenManager& tweens = engine().tweens();
  const float x = transform().position().x;
  SequenceHandle load = tweens.Sequence(&lifeToken());
  // Quarter, half and quarter add up to kLoadTime; the middle leg gets double time because it
  // covers double the distance, from x + kWiggle to x - kWiggle.
  load.Append(tweens.MoveX(transform(), x + kWiggle, kLoadTime / 4))
      .Append(tweens.MoveX(transform(), x - kWiggle, kLoadTime / 2))
      .Append(tweens.MoveX(transform(), x, kLoadTime / 4));
  // Inserted at 0 so that the cream fades in during the wiggle instead of after it.
  if (SpriteRenderer* cream = creamBrush.get()) load.Insert(0, FadeLayer(tweens, *cream, 1, kLoadTime));
  load.AppendCallback([this, done = std::move(doneMoveToBox)] {
    if (done) done();
    if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn([this] { Arrive(); });
    else Arrive();
  });
}

void BrushMoiture::Arrive() {
  RxManager::ActiveTool().Publish(_typeAction);
  // Contacts and drag wait another 0.25 s after ActiveTool is published.
  DelaySeconds(0.25f, [this] {
    arrived_ = true;
    SetDrag(true);
  });
}

void BrushMoiture::OnTrigger(Collider2D& collision, TriggerAction onTrigger) {
  if (!arrived_ || IsDoneAction() || int(ListPosMoiture.size()) >= countCream) return;
  IPosMoiture* dot = collision.gameObject().GetComponent<IPosMoiture>();
  if (!dot || dot->Creamed()) return;
  // A dot is listed at contact but creamed only after the rub, so Creamed alone would not rule out
  // a repeat.
  for (const FeatureRef<IPosMoiture>& dabbed : ListPosMoiture)
    if (dabbed.get() == dot) return;
  IGetTrans* place = collision.gameObject().GetComponent<IGetTrans>();
  SetDrag(false);
  ListPosMoiture.emplace_back(dot);
  FeatureRef<IPosMoiture> target(dot);
  onTrigger(place ? place->GetTransform() : collision.transform(), [target] {
    if (IPosMoiture* d = target.get()) d->Cream();
  });
}

void BrushMoiture::OnTriggerPassed(Transform& target, std::function<void()> callBack) {
  TweenManager& tweens = engine().tweens();
  const Vec3 at = target.position();
  SequenceHandle dab = tweens.Sequence(&lifeToken());
  // Takes x and y from the dot but keeps the tool's own z, so its depth does not change.
  dab.Append(tweens.Move(transform(), {at.x, at.y, transform().position().z}, kSettleTime))
      .Append(tweens.MoveX(transform(), at.x + kRubWidth, kRubTime))
      .Append(tweens.MoveX(transform(), at.x - kRubWidth, kRubTime))
      .AppendCallback([this, callBack = std::move(callBack)] {
        if (callBack) callBack();
        AfterDab();
      });
}

void BrushMoiture::AfterDab() {
  // With a countCream of 3, the first two dabs give drag back and the third falls through to the
  // hand-over.
  if (int(ListPosMoiture.size()) < countCream) {
    SetDrag(true);
    return;
  }
  if (IsDoneAction()) return;
  // Set before the hand-over, which may wait for an exit move; OnTrigger refuses contacts from
  // here on.
  SetIsDoneAction(true);
  auto handOver = [this] {
    if (ToolBoxManager* box = ToolBoxManager::Instance()) box->Spawn(nextTool);
    DestroyTool();
  };
  if (IMoveToolEnd* move = moveToolEnd()) move->MoveWhenEndTool(handOver);
  else handOver();
}

}  // namespace rp
