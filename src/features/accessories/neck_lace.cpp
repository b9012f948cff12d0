/*
 * Loads the position table first, then answers necklace picks by dressing the one layer, using
 * picture 0 and point 0 of the right side.
 */
#include "features/accessories/neck_lace.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/wear_pick.h"

namespace rp {

void NeckLace::Awake() {
  _dataPos.Load(engine(), DataPaths::PosLocal::Necklace);
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::Necklace) return;
    if (SpriteRenderer* worn = necklace.get()) WearPick(*worn, pick, true, 0, _dataPos, 0);
  });
}

}  // namespace rp
