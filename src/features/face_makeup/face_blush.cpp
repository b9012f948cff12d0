/*
 * Keeps the cheek layer in step with four messages: a pick dresses it, the tool's arrival prepares
 * it for painting, the end of the brush hides the hint, and the final pick shows the result
 * outright. Dress serves both kinds of pick and places the picture by the level's table.
 */
#include "features/face_makeup/face_blush.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "features/masks/paint_layer.h"
#include "features/masks/pick_layer.h"

namespace rp {

namespace {

// One source for the path, so the table that Awake loads and the path that Dress passes along
// agree for the same story level.
std::string TablePath(Engine& engine) {
  return DataPaths::PosLocalMakeUp(GameFlowHooks::Of(engine).story().GetLevelStory(), DataPaths::PosLocal::FaceBlush);
}

// The blush picture of a pick: the first on its right side, or null for a pick without blush.
std::shared_ptr<Sprite> BlushOf(const DataPick& pick) {
  const auto& list = pick._dataRight.ListSprite;
  return list.empty() ? nullptr : list.front();
}

}  // namespace

void FaceBlush::Awake() {
  _dataPos = engine().resources().Load<SO_PosLocalMakeUp>(TablePath(engine()));
  RxManager::ChooseOption().Subscribe(*this, [this](const DataPick& pick) {
    // A pick without a picture is ignored here and the layer keeps what it had, whereas the final
    // pick below clears it.
    if (pick.GetTypeOption() == TypeOfAction::FaceBlush && BlushOf(pick)) Dress(pick);
  });
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    SpriteRenderer* layer = sprite.get();
    if (kind != TypeOfAction::FaceBlush || !layer) return;
    // The hint is switched on from the layer's callback, not right away, so it does not appear
    // ahead of the layer it points to.
    PaintLayerShownAfter(*this, *layer, ScratchMode::Restore, kLayerShowDelay, [this] {
      if (GameObject* hint = suggest.get()) hint->SetActive(true);
    });
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::FaceBlush) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(false);
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    SpriteRenderer* layer = sprite.get();
    if (pick.GetTypeOption() != TypeOfAction::FaceBlush || !layer) return;
    // A pick without blush takes the blush off.
    layer->sprite = nullptr;
    Dress(pick);
    layer->gameObject().SetActive(true);
    // White comes after Dress because dressing leaves the layer transparent, ready for painting;
    // set earlier, it would be lost and the final blush would stay unseen.
    layer->color = Color::White();
  });
}

void FaceBlush::Dress(const DataPick& _pick) {
  if (SpriteRenderer* layer = sprite.get())
    DressLayer(engine(), *layer, BlushOf(_pick), _dataPos.get(), TablePath(engine()), true, _pick.GetId(), 0);
}

}  // namespace rp
