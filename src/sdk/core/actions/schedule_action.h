#pragma once
// ScheduleAction: runs its base once, when a delay counted from its construction on the
// monotonic clock has passed, unless cancelled first.
#include <chrono>

#include "sdk/core/actions/end_action.h"

namespace kovrin {

class ScheduleAction : public EndAction {
 public:
  ScheduleAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction, std::chrono::milliseconds delay);
  bool CanInvoke() const override;
  void Invoke() override {
    if (!cancelled_) baseAction_->Invoke();
  }

 private:
  int64_t invokableAtNanos_;
};

}  // namespace kovrin
