/*
 * Keeps three layers of one eye's lashes in step with the picks and the tools. Picks dress the
 * placed strip and the finished lashes alike; ActiveSuggest, Apply and ActiveBrush are then called
 * from outside as the work moves on, and DoneBrush messages clear up after each tool. Those
 * messages carry only a kind of action, not an eye, so doneBrushEyelash records whether this eye
 * has had its turn with the lash brush.
 */
#include "features/brows_lashes/eye_lash.h"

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

// Both eyes wear the pick's first right-side picture, each at point 0 of its own side.
constexpr int kLashSprite = 0;
constexpr size_t kLashPoint = 0;

void Hide(const Ref<SpriteRenderer>& layer) {
  if (SpriteRenderer* r = layer.get()) r->gameObject().SetActive(false);
}

}  // namespace

void EyeLash::Awake() {
  _dataPos = PickPlaces::Load(engine(), DataPaths::PosLocal::EyeLash, false);
  _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  SetTrigger(false);
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, false); });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, true); });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) { OnDoneBrush(kind); });
}

void EyeLash::Apply() {
  Hide(eyeLash);
  // The strip stays faint at 0.3 alpha, since the finished lashes are still to be painted in.
  if (SpriteRenderer* strip = eyeLashNew.get()) SetWhite(*strip, kPlacedAlpha);
  SetTrigger(false);
}

void EyeLash::ActiveSuggest(bool _on) {
  SetHint(_on);
  SetTrigger(_on);
}

void EyeLash::ActiveBrush() {
  SpriteRenderer* lashes = eyeLashBrush.get();
  if (!lashes) {
    Log().error("EyeLash on \"{}\": no finished lashes (eyeLashBrush) to paint", gameObject().name());
    return;
  }
  PaintLayerShownAfter(*this, *lashes, ScratchMode::Restore, kShowBrushDelay);
  SetHint(true);
  // Set only once there is a layer to paint; OnDoneBrush relies on it to tell a worked eye from
  // one still waiting.
  doneBrushEyelash = true;
}

Transform& EyeLash::GetTransform() {
  SpriteRenderer* strip = eyeLashNew.get();
  return strip ? strip->transform() : transform();
}

void EyeLash::OnPick(const DataPick& _pick, bool _final) {
  if (_pick.GetTypeOption() != TypeOfAction::EyeLash) return;
  // `true` asks for the right-side picture whichever eye this is; isRight matters only below, when
  // the picture is dressed for its side.
  std::shared_ptr<Sprite> picture = PickSprite(_pick, true, kLashSprite);
  for (const Ref<SpriteRenderer>& layer : {eyeLashNew, eyeLashBrush}) {
    SpriteRenderer* r = layer.get();
    if (!r) continue;
    _dataPos.Dress(engine(), *r, picture, isRight, _pick.GetId(), kLashPoint);
  }
  // An ordinary pick stops after dressing the layers. Only the final pick goes on to show the
  // finished lashes at full alpha and take the old ones off.
  if (!_final) return;
  if (SpriteRenderer* lashes = eyeLashBrush.get()) SetWhite(*lashes, 1);
  Hide(eyeLash);
  SetTrigger(false);
}

void EyeLash::OnDoneBrush(TypeOfAction _kind) {
  if (_kind == TypeOfAction::EyeLash) {
    ActiveSuggest(false);
  } else if (_kind == TypeOfAction::StrokeEyeLash && doneBrushEyelash) {
    // When the first eye is brushed in, the other eye hears this too, but its flag is still false
    // and it keeps its old lashes. When the second is done, the first eye runs this again, which
    // changes nothing.
    SetHint(false);
    SetTrigger(false);
    Hide(eyeLash);
    Hide(eyeLashNew);
  }
}

void EyeLash::SetHint(bool _on) {
  if (GameObject* hint = suggest.get()) hint->SetActive(_on);
}

void EyeLash::SetTrigger(bool _on) {
  if (Collider2D* c = _collider.get()) c->SetEnabled(_on);
}

}  // namespace rp
