#pragma once
// One started routine, as the Routines scheduler keeps it: the root coroutine frame it
// owns (nested routines live inside it), the frame to resume next, what that frame waits
// for, and the component whose life bounds it. Internal to the routine scheduler.
#include <functional>
#include <memory>

#include "engine/compat/coroutine.h"
#include "engine/routine/routine.h"

namespace rp {

class Component;
class Routines;

struct RoutineTask {
  enum class Wait { Running, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until };

  // Records what the frame `at` waits for; called by the awaitables as it suspends.
  void Suspend(Wait what, coro::coroutine_handle<> at, float seconds = 0,
               const std::function<bool()>* condition = nullptr);

  Routines* routines = nullptr;
  Routine::Handle root;
  coro::coroutine_handle<> resumeAt;
  const Component* owner = nullptr;  // null: owned by nobody
  std::weak_ptr<const void> ownerLife;
  Wait wait = Wait::Running;
  long frame = 0;        // frame in which it last suspended
  float remaining = 0;   // seconds still to wait
  const std::function<bool()>* condition = nullptr;  // lives in the suspended frame
  bool executing = false;      // its frames are on the call stack right now
  bool stopRequested = false;  // stop at the next suspension
  bool over = false;           // frames destroyed; never resumed again
};

}  // namespace rp
