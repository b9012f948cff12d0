#pragma once
// WaitInit: holds its base back until SDK start-up has succeeded. If start-up never
// succeeds, the base never runs.
#include "sdk/core/actions/chain_action.h"

namespace kovrin {

class KovrinMain;

class WaitInit : public ChainAction {
 public:
  WaitInit(KActionScheduler& scheduler, const KovrinMain& main, std::shared_ptr<KAction> baseAction)
      : ChainAction(scheduler, std::move(baseAction)), main_(main) {}
  bool CanInvoke() const override;

 private:
  const KovrinMain& main_;
};

}  // namespace kovrin
