/*
 * Dresses and shows the mascara of one eye. Picks give both layers their picture and place, and
 * the hint and trigger follow the wand's turn. Visibility has two separate controls: alpha says
 * whether the mascara has been laid, while switching the layers' objects says which eye state is
 * seen.
 */
#include "features/brows_lashes/mascara.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/eyes/pick_sprite.h"

namespace rp {

namespace {

// A mascara pick's pictures and points: 0 on the open eye, 1 on the closed lid.
constexpr int kOpenIndex = 0;
constexpr int kCloseIndex = 1;

}  // namespace

void Mascara::Awake() {
  posLocal = PickPlaces::Load(engine(), DataPaths::PosLocal::Mascara, false);
  _collider = Ref<Collider2D>(gameObject().GetComponent<Collider2D>());
  SetTrigger(false);
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, false); });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) { OnPick(pick, true); });
}

float Mascara::GetPosX() const { return transform().position().x; }

void Mascara::Active() {
  SetHint(true);
  SetTrigger(true);
}

void Mascara::Apply() {
  // Only the closed lid turns opaque here; the open-eye picture waits for Open(true).
  if (SpriteRenderer* lid = close.get()) SetWhite(*lid, 1);
  SetHint(false);
  SetTrigger(false);
}

void Mascara::Open(bool _on) {
  for (const Ref<SpriteRenderer>& layer : {open, close})
    if (SpriteRenderer* r = layer.get()) SetWhite(*r, _on ? 1.0f : 0.0f);
}

void Mascara::Active(bool _open) {
  // Switches the objects only, so the alpha set by Apply or Open survives each change of eye
  // state.
  if (SpriteRenderer* r = open.get()) r->gameObject().SetActive(_open);
  if (SpriteRenderer* r = close.get()) r->gameObject().SetActive(!_open);
}

Transform& Mascara::GetTransform() {
  SpriteRenderer* lid = close.get();
  return lid ? lid->transform() : transform();
}

void Mascara::OnPick(const DataPick& _pick, bool _final) {
  if (_pick.GetTypeOption() != TypeOfAction::Mascara) return;
  // The index picks both the picture and the point in the table: the open layer takes 0, the
  // closed one 1.
  const int index[] = {kOpenIndex, kCloseIndex};
  const Ref<SpriteRenderer> layers[] = {open, close};
  for (int i = 0; i < 2; ++i) {
    SpriteRenderer* r = layers[i].get();
    if (!r) continue;
    posLocal.Dress(engine(), *r, PickSprite(_pick, isRight, index[i]), isRight, _pick.GetId(), size_t(index[i]));
  }
  // A final pick needs no wand pass, so both layers turn opaque at once.
  if (_final) Open(true);
}

void Mascara::SetHint(bool _on) {
  if (GameObject* hint = suggest.get()) hint->SetActive(_on);
}

void Mascara::SetTrigger(bool _on) {
  if (Collider2D* c = _collider.get()) c->SetEnabled(_on);
}

}  // namespace rp
