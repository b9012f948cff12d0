/*
 * Locks the weak task reference on each call, so a handle to a freed task does nothing.
 */
#include "engine/routine/routine_handle.h"

#include "engine/routine/routine_task.h"
#include "engine/routine/routines.h"

namespace rp {

void RoutineHandle::Stop() {
  if (auto t = task_.lock(); t && !t->over) t->routines->Finish(*t);
}

bool RoutineHandle::running() const {
  auto t = task_.lock();
  return t && !t->over && !t->stopRequested;
}

}  // namespace rp
