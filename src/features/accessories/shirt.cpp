/*
 * Loads the shirt position table at Awake, then on a final Shirt pick hides the default shirt and
 * gives the pick to WearPick with the right side, picture 0 and point 0.
 */
#include "features/accessories/shirt.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/wear_pick.h"

namespace rp {

void Shirt::Awake() {
  _dataPos.Load(engine(), DataPaths::PosLocal::Shirt);
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() != TypeOfAction::Shirt) return;
    if (GameObject* old = shirtDefault.get()) old->SetActive(false);
    if (SpriteRenderer* worn = shirtNew.get()) WearPick(*worn, pick, true, 0, _dataPos, 0);
  });
}

}  // namespace rp
