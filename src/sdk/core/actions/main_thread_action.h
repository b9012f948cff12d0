#pragma once
// MainThreadAction: runs its base on the main thread. Invoked on the main thread it runs
// the base at once; invoked anywhere else it puts itself into the main-thread service's
// queue, which runs it in a later frame.
#include "sdk/core/actions/chain_action.h"

namespace kovrin {

class KThreadService;

class MainThreadAction : public ChainAction {
 public:
  MainThreadAction(KActionScheduler& scheduler, KThreadService& threads, std::shared_ptr<KAction> baseAction)
      : ChainAction(scheduler, std::move(baseAction)), threads_(threads) {}
  void Invoke() override;

 private:
  KThreadService& threads_;
};

}  // namespace kovrin
