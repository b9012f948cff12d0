/*
 * Loads the earring positions before subscribing, so a pick always finds them loaded, then dresses
 * both sides from the same pick.
 */
#include "features/accessories/earring.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/wear_pick.h"

namespace rp {

void Earring::Awake() {
  _dataPos.Load(engine(), DataPaths::PosLocal::Earring);
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Earring) Wear(pick);
  });
}

void Earring::Wear(const DataPick& _pick) {
  // Each side is tested separately, so a character with one earring set still wears that one.
  if (SpriteRenderer* r = right.get()) WearPick(*r, _pick, true, 0, _dataPos, 0);
  if (SpriteRenderer* l = left.get()) WearPick(*l, _pick, false, 0, _dataPos, 0);
}

}  // namespace rp
