/*
 * Lists the closed-eye pieces below its object, then switches each on and off so that it wakes
 * early.
 */
#include "features/eyes/eye_close_handle.h"

#include "engine/game_object.h"

namespace rp {

void EyeCloseHandle::Awake() {
  eyeCloses.clear();
  for (IEyeClose* piece : gameObject().GetComponentsInChildren<IEyeClose>(true)) eyeCloses.emplace_back(piece);
  for (auto& piece : eyeCloses) {
    if (IEyeClose* p = piece.get()) p->Active(true);
    if (IEyeClose* p = piece.get()) p->Active(false);
  }
}

}  // namespace rp
