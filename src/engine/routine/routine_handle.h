#pragma once
// Handle to a started routine, for stopping it. Holds no ownership: once the routine has
// ended or been stopped (or the engine is gone) the handle reads not running and Stop does
// nothing.
#include <memory>

namespace rp {

struct RoutineTask;

class RoutineHandle {
 public:
  RoutineHandle() = default;

  // Destroys the routine's frames without resuming it again. A routine stopping itself
  // runs on to its next co_await and ends there.
  void Stop();
  // True until the routine has ended or been stopped.
  bool running() const;

 private:
  friend class Routines;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  std::weak_ptr<RoutineTask> task_;
};

}  // namespace rp
