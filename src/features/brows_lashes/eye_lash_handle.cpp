/*
 * Passes the tools' arrivals on to one eye at a time. ActiveTool reads the count to choose the
 * lash, and DoneBrush from the lash brush moves it on, so the count has to advance before the
 * tweezers announce themselves again.
 */
#include "features/brows_lashes/eye_lash_handle.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace rp {

void EyeLashHandle::Awake() {
  for (IEyeLash* lash : gameObject().GetComponentsInChildren<IEyeLash>(true)) ListEyeLash.emplace_back(lash);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::EyeLash) {
      if (IEyeLash* lash = Current()) lash->ActiveSuggest(true);
    } else if (kind == TypeOfAction::StrokeEyeLash) {
      if (IEyeLash* lash = Current()) lash->ActiveBrush();
    }
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::StrokeEyeLash) ++cntComplete;
  });
}

IEyeLash* EyeLashHandle::Current() const {
  // With two lashes, counts 0 and 1 give an eye, while 2 is past the end and gives null, which the
  // callers skip.
  IEyeLash* lash = cntComplete >= 0 && size_t(cntComplete) < ListEyeLash.size() ? ListEyeLash[size_t(cntComplete)].get()
                                                                               : nullptr;
  if (!lash)
    Log().error("EyeLashHandle on \"{}\": no lashes for eye {} (it has {})", gameObject().name(), cntComplete,
                ListEyeLash.size());
  return lash;
}

}  // namespace rp
