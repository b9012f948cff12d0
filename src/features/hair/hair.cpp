/*
 * Swaps the hair she arrived with for the picked hairstyle, driven by two events: the band hides
 * the old hair, and a pick hides it too and then fills the front and back renderers.
 */
#include "features/hair/hair.h"

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/wear_pick.h"

namespace rp {

namespace {

// The pictures and points of a hairstyle pick.
constexpr int kFront = 0;
constexpr int kBack = 1;

}  // namespace

void Hair::Awake() {
  _dataPos.Load(engine(), DataPaths::PosLocal::Hair);
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    // Leaves doneObject alone: the band hides the old hair, but only a pick completes this
    // feature.
    if (kind == TypeOfAction::Tape) ForceFinish();
  });
  RxManager::ChooseOptionFinal().Subscribe(*this, [this](const DataPick& pick) {
    if (pick.GetTypeOption() == TypeOfAction::Hair) Wear(pick);
  });
}

void Hair::ForceFinish() {
  if (GameObject* old = spriteDefault.get()) old->SetActive(false);
}

void Hair::Wear(const DataPick& _pick) {
  ForceFinish();
  doneObject = true;
  // kFront serves as both picture index and point index, so picture 0 goes to point 0 and, below,
  // picture 1 to point 1.
  if (SpriteRenderer* front = hairFront.get()) WearPick(*front, _pick, true, kFront, _dataPos, kFront);
  if (SpriteRenderer* back = hairBack.get()) WearPick(*back, _pick, true, kBack, _dataPos, kBack);
}

}  // namespace rp
