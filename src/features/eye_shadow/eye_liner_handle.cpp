/*
 * Collects the liners below one character, starts the next one at each eyeliner ActiveTool event,
 * and relays the open or closed state to them.
 */
#include "features/eye_shadow/eye_liner_handle.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"

namespace rp {

void EyeLinerHandle::Awake() {
  for (IEyeLiner* liner : gameObject().GetComponentsInChildren<IEyeLiner>(true)) ListEyeLiner.emplace_back(liner);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushEyeLiner) ActiveEyeLiner();
  });
}

void EyeLinerHandle::ActiveEyeLiner() {
  // With two liners, arrivals use indexes 0 and 1; a third returns here until OnEnable resets the
  // count.
  if (cntComplete < 0 || size_t(cntComplete) >= ListEyeLiner.size()) return;
  if (IEyeLiner* liner = ListEyeLiner[size_t(cntComplete)].get()) liner->Scratch();
  ++cntComplete;
}

void EyeLinerHandle::ActiveEyeLiner(bool _open) {
  for (auto& liner : ListEyeLiner)
    if (IEyeLiner* l = liner.get()) l->Active(_open);
}

}  // namespace rp
