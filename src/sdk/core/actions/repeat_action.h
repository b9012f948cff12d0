#pragma once
// RepeatAction: runs its base at the next pump, then again a period after the end of each
// run (on the monotonic clock), until cancelled. It goes back into the queue only after a
// run has ended, so two runs never overlap; a base that fails still repeats.
#include <atomic>
#include <chrono>

#include "sdk/core/actions/end_action.h"

namespace kovrin {

class RepeatAction : public EndAction {
 public:
  RepeatAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction, std::chrono::milliseconds period);
  bool CanInvoke() const override;
  void Invoke() override;

 private:
  std::chrono::nanoseconds period_;
  std::atomic<int64_t> invokableAtNanos_;
};

}  // namespace kovrin
