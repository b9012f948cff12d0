#pragma once
// UnitAction: runs one callback. Success marks it done; a throw is caught and kept as its
// Exception (it stays not done), so a failing callback never reaches the pump or the
// worker. Running it again runs the callback again (repeating actions rely on this).
#include <functional>
#include <mutex>

#include "sdk/core/actions/start_action.h"

namespace kovrin {

class UnitAction : public StartAction {
 public:
  UnitAction(KActionScheduler& scheduler, std::function<void()> action)
      : StartAction(scheduler), action_(std::move(action)) {}

  std::exception_ptr Exception() const override;
  bool Done() const override { return isDone_; }
  void Invoke() override;

 private:
  std::function<void()> action_;
  mutable std::mutex mutex_;
  std::exception_ptr exception_;
  std::atomic<bool> isDone_{false};
};

}  // namespace kovrin
