/*
 * Keeps one eye's liner in step with picks, painting and the eye state. A brush pick dresses both
 * layers and makes the hint, Scratch starts the paint pass on the closed lid, and the brush's
 * DoneBrush sets doneEye, after which Active swaps the two pictures by colour. A final pick sets
 * doneEye directly, with no painting. The listeners react only to the eyeliner's action type.
 */
#include "features/eye_shadow/eye_liner.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "features/eye_shadow/eye_hint.h"
#include "features/eyes/pick_sprite.h"
#include "features/masks/paint_layer.h"
#include "features/masks/pick_layer.h"

namespace rp {

namespace {

constexpr int kOpenSprite = 0, kCloseSprite = 1;  // pictures, and points of the place table
constexpr Color kClear{1, 1, 1, 0};

}  // namespace

int EyeLiner::Level() const { return GameFlowHooks::Of(engine()).story().GetLevelStory(); }

void EyeLiner::Awake() {
  posLocal = engine().resources().Load<SO_PosLocalMakeUp>(DataPaths::PosLocalMakeUp(Level(), DataPaths::PosLocal::EyeLiner));
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::BrushEyeLiner) return;
    Dress(pick);
    // A new pick replaces the hint of the one before, so hints do not pile up on the lid.
    if (GameObject* old = suggestSpawn.get()) engine().scene().Destroy(old);
    // The hint hangs under the closed lid because that is the layer being painted; without that
    // layer there is no hint.
    SpriteRenderer* lid = close.get();
    suggestSpawn = Ref<GameObject>(
        lid ? EyeHint::Create(engine(), EyeHint::EyeLinerPath(Level(), pick.GetId()), lid->transform(), isRight, "No suggest")
            : nullptr);
  });
  // A liner is finished once its paint pass has run, whether or not it had a hint.
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    // DoneBrush names the tool but not the eye, so isEnabled tells whether this eye's own pass has
    // begun. When the other eye finishes later, this one runs the block again with doneEye already
    // true and no hint left.
    if (kind != TypeOfAction::BrushEyeLiner || !isEnabled) return;
    doneEye = true;
    if (GameObject* hint = suggestSpawn.get()) engine().scene().Destroy(hint);
    suggestSpawn = Ref<GameObject>();
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::BrushEyeLiner) return;
    doneEye = true;
    // Shows the open-eye picture right away; the closed-lid colour is set by the next Active call.
    if (SpriteRenderer* r = open.get()) r->color = Color::White();
    Dress(pick);
  });
}

void EyeLiner::Dress(const DataPick& _pick) {
  const std::string table = DataPaths::PosLocalMakeUp(Level(), DataPaths::PosLocal::EyeLiner);
  if (SpriteRenderer* r = open.get())
    DressLayer(engine(), *r, PickSprite(_pick, isRight, kOpenSprite), posLocal.get(), table, isRight, _pick.GetId(),
                      kOpenSprite);
  if (SpriteRenderer* r = close.get())
    DressLayer(engine(), *r, PickSprite(_pick, isRight, kCloseSprite), posLocal.get(), table, isRight,
                      _pick.GetId(), kCloseSprite);
}

void EyeLiner::Scratch() {
  SpriteRenderer* lid = close.get();
  if (!lid) {
    Log().error("EyeLiner on \"{}\": no closed-lid layer (close), so there is nothing to paint", gameObject().name());
    return;
  }
  // The hint and isEnabled wait for the delayed callback, so a DoneBrush that comes before it does
  // not mark this eye as done.
  PaintLayerShownAfter(*this, *lid, ScratchMode::Restore, kLayerShowDelay, [this] {
    if (GameObject* hint = suggestSpawn.get()) hint->SetActive(true);
    isEnabled = true;
  });
}

void EyeLiner::Active(bool _open) {
  // Until the liner is painted or worn, a change of eye state must leave the colours alone, or
  // blinking would reveal a liner that is not there yet.
  if (!doneEye) return;
  // Exactly one picture is opaque at a time; the other keeps its object active with alpha 0.
  if (SpriteRenderer* r = open.get()) r->color = _open ? Color::White() : kClear;
  if (SpriteRenderer* r = close.get()) r->color = _open ? kClear : Color::White();
}

}  // namespace rp
