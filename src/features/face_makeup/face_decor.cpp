/*
 * Puts the picked decorations on the face when a final pick arrives. PickSprite supplies each
 * picture, DressLayer places it by the level's table, and a piece turns white only if dressing it
 * succeeded.
 */
#include "features/face_makeup/face_decor.h"

#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "features/eyes/pick_sprite.h"
#include "features/masks/pick_layer.h"

namespace rp {

void FaceDecor::Awake() {
  const std::string table =
      DataPaths::PosLocalMakeUp(GameFlowHooks::Of(engine()).story().GetLevelStory(), DataPaths::PosLocal::FaceDecor);
  _dataPos = engine().resources().Load<SO_PosLocalMakeUp>(table);
  // The table path is captured by value because this handler runs after Awake has returned; the
  // inner lambda may capture by reference, as it is used up within the call.
  RxManager::ChooseOptionFinal().Subscribe(*this, [this, table](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::FaceDecor) return;
    auto wear = [&](SpriteRenderer* piece, int index) {
      if (piece && DressLayer(engine(), *piece, PickSprite(pick, true, index), _dataPos.get(), table, true,
                                     pick.GetId(), size_t(index)))
        piece->color = Color::White();
    };
    wear(sprite1.get(), 0);
    // A pick of length 2 fills both pieces; every other length, 3 included, touches the first
    // alone.
    if (pick.GetLength() == 2) wear(sprite2.get(), 1);
  });
}

}  // namespace rp
