/*
 * Holds one eye's shadow layers and glitter. A brush pick dresses the layers and attaches hidden
 * hints; ScratchNewStep and DoneStep then bracket each painted stroke, with curSuggest carrying
 * the visible hint between them. SpawnPurl runs a timed routine that flies the pieces in and
 * publishes their landing, while a final pick skips all of this and sets layers and pieces
 * directly. The layer index, the stroke number and the picture number are one and the same value.
 */
#include "features/eye_shadow/eye_shadow.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/eye_shadow/eye_hint.h"
#include "features/eye_shadow/purl.h"
#include "features/eyes/pick_sprite.h"
#include "features/masks/paint_layer.h"
#include "features/masks/pick_layer.h"

namespace rp {

namespace {

constexpr Color kClear{1, 1, 1, 0};

}  // namespace

int EyeShadow::Level() const { return GameFlowHooks::Of(engine()).story().GetLevelStory(); }

void EyeShadow::Awake() {
  // Child order fixes the stroke order, and children without a sprite are skipped: sprite, plain
  // object, sprite gives layers 0 and 1.
  for (Transform* child : transform().children())
    if (auto* layer = child->gameObject().GetComponent<SpriteRenderer>()) SpritesStep.emplace_back(layer);
  posLocalMakeUp = engine().resources().Load<SO_PosLocalMakeUp>(
      DataPaths::PosLocalMakeUp(Level(), DataPaths::PosLocal::EyeShadow));
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::BrushEyeShadow) OnPick(pick);
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::BrushEyeShadow) OnFinalPick(pick);
  });
}

bool EyeShadow::Dress(const DataPick& _pick, int _step) {
  // A pick with 4 strokes on an eye with 3 layers fails at step 3, logged as stroke 4; the earlier
  // strokes are still dressed.
  if (_step < 0 || size_t(_step) >= SpritesStep.size()) {
    Log().error("EyeShadow on \"{}\": pick {} has stroke {}, but the eye has {} layers", gameObject().name(),
                _pick.GetId(), _step + 1, SpritesStep.size());
    return false;
  }
  SpriteRenderer* layer = SpritesStep[size_t(_step)].get();
  return layer && DressLayer(engine(), *layer, PickSprite(_pick, isRight, _step), posLocalMakeUp.get(),
                                    DataPaths::PosLocalMakeUp(Level(), DataPaths::PosLocal::EyeShadow), isRight,
                                    _pick.GetId(), size_t(_step));
}

void EyeShadow::OnPick(const DataPick& _pick) {
  for (int step = 0; step < _pick.GetLength(); ++step) {
    // A true result also proves that the step is in range and its layer exists, which the next
    // line relies on.
    if (!Dress(_pick, step)) continue;
    Transform& layer = SpritesStep[size_t(step)]->transform();
    EyeHint::Create(engine(), EyeHint::EyeShadowPath(Level(), isRight, _pick.GetId(), step), layer, isRight,
                    "Create suggest");
  }
}

void EyeShadow::ScratchNewStep(int _step) {
  if (_step < 0 || size_t(_step) >= SpritesStep.size()) return;
  SpriteRenderer* layer = SpritesStep[size_t(_step)].get();
  if (!layer) return;
  PaintLayerShownAfter(*this, *layer, ScratchMode::Restore, kLayerShowDelay, [this, target = Ref<SpriteRenderer>(layer)] {
    Transform& t = target->transform();
    // OnPick keeps no reference to the hints it makes; the hint is found again as the layer's
    // first child, so nothing else should be put in front of it.
    curSuggest = t.childCount() > 0 ? Ref<GameObject>(&t.children().front()->gameObject()) : Ref<GameObject>();
    if (GameObject* hint = curSuggest.get()) hint->SetActive(true);
  });
}

void EyeShadow::DoneStep() {
  if (GameObject* hint = curSuggest.get()) engine().scene().Destroy(hint);
  curSuggest = Ref<GameObject>();
}

std::shared_ptr<SO_Purl> EyeShadow::LoadPurl(int _id, bool _report) const {
  // Loading a missing table is an error when glitter was asked for, but a final pick may simply
  // have none, so the quiet route resolves the path before it loads.
  const std::string path = DataPaths::Purl(Level(), _id);
  if (_report) return engine().resources().Load<SO_Purl>(path);
  return engine().resources().Resolve(path) ? engine().resources().Load<SO_Purl>(path) : nullptr;
}

const std::vector<DataPurl>& EyeShadow::Side(const SO_Purl& _purl) const { return isRight ? _purl.dataRight : _purl.dataLeft; }

GameObject* EyeShadow::NewPiece() {
  if (!purlClone) {
    Log().error("EyeShadow on \"{}\": no glitter piece template (purlClone)", gameObject().name());
    return nullptr;
  }
  // Without a holder the pieces go directly under the eye, where ClearPurl does not look for them.
  GameObject* holder = holderPurl.get();
  return Instantiate(engine(), *purlClone, holder ? &holder->transform() : &transform());
}

void EyeShadow::SpawnPurl(int _id) {
  // A missing table is reported as it fails to load; the eye then finishes as if its
  // glitter had landed, so the action never waits for pieces that cannot come.
  engine().routines().Start(*this, FlyPurl(LoadPurl(_id, true)));
}

Routine EyeShadow::FlyPurl(std::shared_ptr<SO_Purl> _purl) {
  // The table is taken by value, so the routine shares ownership and the reference to its pieces
  // stays valid across the waits.
  co_await Seconds{kPurlStartWait};
  if (_purl) {
    const std::vector<DataPurl>& pieces = Side(*_purl);
    for (size_t i = 0; i < pieces.size(); ++i) {
      // The gap comes before each piece but the first: 4 pieces take 0.5 + 3 x 0.15 + 0.25 = 1.2
      // seconds up to the signal, and a missing table takes 0.75.
      if (i > 0) co_await Seconds{kPurlEachWait};
      if (GameObject* piece = NewPiece())
        if (Purl* purl = piece->GetComponent<Purl>()) purl->AnimFly(pieces[i]);
    }
  }
  co_await Seconds{kPurlEndWait};
  // Published with or without pieces, because the eye-shadow brush finishes the eye only on this
  // signal.
  RxManager::DonePurlEyeShadow().Publish(true);
}

void EyeShadow::ClearPurl() {
  GameObject* holder = holderPurl.get();
  if (!holder) return;
  // Gone at once, so the pieces of the new pick are alone under the holder.
  const std::vector<Transform*> pieces = holder->transform().children();
  // Walks a copy of the child list, so removing pieces cannot disturb the loop.
  for (Transform* piece : pieces) {
    piece->gameObject().SetActive(false);
    engine().scene().Destroy(&piece->gameObject());
  }
}

void EyeShadow::OnFinalPick(const DataPick& _pick) {
  for (size_t step = 0; step < SpritesStep.size(); ++step) {
    SpriteRenderer* layer = SpritesStep[step].get();
    if (!layer) continue;
    // The length is tested first, so surplus layers are not dressed and raise no error. A 2-stroke
    // pick on 3 layers turns the third clear, which also hides what an earlier pick left there.
    const bool worn = int(step) < _pick.GetLength() && Dress(_pick, int(step));
    layer->color = worn ? Color::White() : kClear;
  }
  // Old pieces go even when the new pick has no glitter; new ones are placed by SetData, with no
  // flight and no DonePurlEyeShadow signal.
  ClearPurl();
  if (std::shared_ptr<SO_Purl> purl = LoadPurl(_pick.GetId(), false))
    for (const DataPurl& piece : Side(*purl))
      if (GameObject* go = NewPiece())
        if (Purl* p = go->GetComponent<Purl>()) p->SetData(piece);
}

}  // namespace rp
