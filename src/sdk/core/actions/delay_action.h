#pragma once
// DelayAction: holds its base back until a delay, counted on the monotonic clock from its
// construction, has passed.
#include <chrono>

#include "sdk/core/actions/chain_action.h"

namespace kovrin {

class DelayAction : public ChainAction {
 public:
  DelayAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction, std::chrono::milliseconds delay);
  bool CanInvoke() const override;

 private:
  int64_t readyAtNanos_;
};

}  // namespace kovrin
