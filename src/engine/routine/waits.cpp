/*
 * Hands each wait to the task together with the handle of the coroutine that awaited, so a nested
 * routine resumes where it stopped.
 */
#include "engine/routine/waits.h"

#include "engine/routine/routine_task.h"

namespace rp {

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().task->Suspend(RoutineTask::Wait::NextFrame, h);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().task->Suspend(RoutineTask::Wait::EndOfFrame, h);
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().task->Suspend(RoutineTask::Wait::Seconds, h, seconds);
}

void SecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  h.promise().task->Suspend(RoutineTask::Wait::SecondsRealtime, h, seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
  // The awaited object lives in the suspended frame, so the pointer holds until resumption.
  h.promise().task->Suspend(RoutineTask::Wait::Until, h, 0, &condition);
}

}  // namespace rp
