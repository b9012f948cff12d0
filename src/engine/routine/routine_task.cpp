/*
 * Records in the task which frame to resume and on what terms, for the passes in Routines.
 */
#include "engine/routine/routine_task.h"

#include "engine/routine/routines.h"

namespace rp {

void RoutineTask::Suspend(Wait what, coro::coroutine_handle<> at, float seconds,
                          const std::function<bool()>* cond) {
  wait = what;
  resumeAt = at;
  remaining = seconds;
  condition = cond;
  frame = routines->frame();
}

}  // namespace rp
