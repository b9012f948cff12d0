/*
 * Routes the announcements of the razor and the brow brush to the brow that is due. A tool that
 * becomes ready prepares the brow its own count points at, and a finished pass moves that count
 * on.
 */
#include "features/brows_lashes/eyebrow_handle.h"

#include "core/events/rx_manager.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace rp {

void EyebrowHandle::Awake() {
  for (IEyebrow* brow : gameObject().GetComponentsInChildren<IEyebrow>(true)) ListEyebrow.emplace_back(brow);
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushEyebrow) {
      if (IEyebrow* brow = BrowFor(cntBrush)) brow->ActiveBrush();
    } else if (kind == TypeOfAction::Razor) {
      if (IEyebrow* brow = BrowFor(cntRazor)) brow->Active();
    }
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind == TypeOfAction::BrushEyebrow) ++cntBrush;
    else if (kind == TypeOfAction::Razor) ++cntRazor;
  });
}

void EyebrowHandle::OnEnable() { cntBrush = 0; }

IEyebrow* EyebrowHandle::BrowFor(int _count) const {
  // Counts from 1 up stay on entry 1; with a single brow in the list, a count of 1 finds nothing,
  // logs an error and returns null.
  const size_t i = _count == 0 ? 0 : 1;
  IEyebrow* brow = i < ListEyebrow.size() ? ListEyebrow[i].get() : nullptr;
  if (!brow) Log().error("EyebrowHandle on \"{}\": no brow {} (it has {})", gameObject().name(), i, ListEyebrow.size());
  return brow;
}

}  // namespace rp
