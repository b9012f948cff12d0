/*
 * Looks after one brow across two jobs: the razor erases the untidy picture, and the brow brush
 * later paints the new one in. Active and ActiveBrush prepare a layer for each job, while
 * DoneBrush messages switch the hint off afterwards. Picks dress the new brow at any time, and
 * both the final pick and ForceFinish can hide the old one without any shaving.
 */
#include "features/brows_lashes/eyebrow.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/eyes/pick_sprite.h"
#include "features/masks/paint_layer.h"

namespace rp {

namespace {

// The picture of a brow pick on its side, and its point in a table entry.
constexpr int kBrowSprite = 0;
constexpr size_t kBrowPoint = 0;

}  // namespace

void Eyebrow::Awake() {
  _dataPos = PickPlaces::Load(engine(), DataPaths::PosLocal::Eyebrow, true);
  _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  if (Collider2D* c = _collider.get()) c->SetEnabled(false);
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, false); });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, true); });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) { OnDoneBrush(kind); });
}

// Makes the untidy brow the layer to erase and turns on the hint and trigger. With no such brow it
// logs and leaves both off.
void Eyebrow::Active() {
  SpriteRenderer* brow = _default.get();
  if (!brow) {
    Log().error("Eyebrow on \"{}\": no untidy brow (_default) to shave", gameObject().name());
    return;
  }
  PaintLayer(*brow, ScratchMode::Erase);
  SetHint(true);
  if (Collider2D* c = _collider.get()) c->SetEnabled(true);
}

void Eyebrow::ActiveBrush() {
  SpriteRenderer* brow = _new.get();
  if (!brow) {
    Log().error("Eyebrow on \"{}\": no new brow (_new) to paint", gameObject().name());
    return;
  }
  // Restore works the opposite way to the shaving: strokes bring the picture in rather than take
  // it off. Unlike Active, this leaves the trigger alone.
  PaintLayerShownAfter(*this, *brow, ScratchMode::Restore, kShowNewDelay);
  SetHint(true);
}

void Eyebrow::ForceFinish() {
  if (SpriteRenderer* brow = _default.get()) brow->gameObject().SetActive(false);
  doneObject = true;
}

// Gives the untidy brow's place even after that brow is hidden, since hiding its object does not
// clear the reference; the component's own transform serves only when none is set.
Transform& Eyebrow::GetTransform() {
  SpriteRenderer* brow = _default.get();
  return brow ? brow->transform() : transform();
}

void Eyebrow::OnPick(const DataPick& _pick, bool _final) {
  if (_pick.GetTypeOption() != TypeOfAction::BrushEyebrow) return;
  SpriteRenderer* brow = _new.get();
  if (!brow) return;
  // isRight is used twice, for the picture and for its place, so the two brows can wear different
  // pictures.
  _dataPos.Dress(engine(), *brow, PickSprite(_pick, isRight, kBrowSprite), isRight, _pick.GetId(), kBrowPoint);
  // An ordinary pick ends here with the new brow dressed but its alpha untouched; the final pick
  // also hides the old brow and shows the new one fully.
  if (!_final) return;
  if (SpriteRenderer* old = _default.get()) old->gameObject().SetActive(false);
  SetWhite(*brow, 1);
}

// The message names a tool, not a brow, so both brows react; for the one not being worked,
// switching off what is already off changes nothing.
void Eyebrow::OnDoneBrush(TypeOfAction _kind) {
  if (_kind == TypeOfAction::BrushEyebrow) {
    SetHint(false);
  } else if (_kind == TypeOfAction::Razor) {
    SetHint(false);
    if (Collider2D* c = _collider.get(); c && c->enabled()) c->SetEnabled(false);
  }
}

void Eyebrow::SetHint(bool _on) {
  if (GameObject* hint = suggest.get()) hint->SetActive(_on);
}

}  // namespace rp
