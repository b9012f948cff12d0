#pragma once
// ChainAction: a gate in front of another action (its base). It may run when its own
// condition and the base's allow; running it runs the base; its Done and Exception are the
// base's; cancelling it cancels the base too.
#include <memory>

#include "sdk/core/actions/k_action.h"

namespace kovrin {

class ChainAction : public KAction {
 public:
  ChainAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction)
      : KAction(scheduler), baseAction_(std::move(baseAction)) {}

  std::exception_ptr Exception() const override { return baseAction_->Exception(); }
  bool Done() const override { return baseAction_->Done(); }
  void Cancel() override {
    KAction::Cancel();
    baseAction_->Cancel();
  }
  void Invoke() override {
    if (!cancelled_) baseAction_->Invoke();
  }
  bool CanInvoke() const override { return baseAction_->CanInvoke(); }
  const std::shared_ptr<KAction>& BaseAction() const { return baseAction_; }

 protected:
  std::shared_ptr<KAction> baseAction_;
};

}  // namespace kovrin
