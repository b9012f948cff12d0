/*
 * Switches the pimple group off, either when a FacialFoam value reaches 1 or through a direct
 * ForceFinish call.
 */
#include "features/acne/acne_parent.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"

namespace rp {

void AcneParent::Awake() {
  RxManager::FacialFoam().Subscribe(*this, [this](const float& opacity) {
    if (opacity >= 1) ForceFinish();
  });
}

void AcneParent::ForceFinish() { gameObject().SetActive(false); }

}  // namespace rp
