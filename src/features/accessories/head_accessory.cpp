/*
 * Sorts the final picks by kind: hairstyles and head accessories both remove the default, but only
 * the latter dress _new. The position table is loaded before the subscription that uses it.
 */
#include "features/accessories/head_accessory.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/wear_pick.h"

namespace rp {

void HeadAccessory::Awake() {
  _dataPos.Load(engine(), DataPaths::PosLocal::HeadAccessory);
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Hair) {
      TakeOffDefault();
    } else if (pick.GetTypeOption() == TypeOfAction::HeadAccessory) {
      // Comes before the _new test, so the default goes even when no layer is set.
      TakeOffDefault();
      if (SpriteRenderer* worn = _new.get()) WearPick(*worn, pick, true, 0, _dataPos, 0);
    }
  });
}

void HeadAccessory::TakeOffDefault() {
  if (GameObject* old = _default.get()) old->SetActive(false);
}

}  // namespace rp
