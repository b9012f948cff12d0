/*
 * Two messages and one call drive the band: ActiveTool shows the hint, Active swaps the hint for
 * the band, and a Hair pick switches the whole object off. doneObject marks a band already put on.
 */
#include "features/hair/tape.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace rp {

void Tape::Awake() {
  sprite = gameObject().GetComponent<SpriteRenderer>();
  // A band already put on keeps its picture visible.
  if (SpriteRenderer* band = sprite.get(); band && !doneObject) band->SetEnabled(false);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::Tape || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Hair) gameObject().SetActive(false);
  });
}

void Tape::Active() {
  doneObject = true;
  if (GameObject* hint = suggest.get()) hint->SetActive(false);
  if (SpriteRenderer* band = sprite.get()) band->SetEnabled(true);
}

}  // namespace rp
