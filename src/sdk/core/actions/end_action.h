#pragma once
// EndAction: repetition or a one-shot delay around another action (its base); its Done and
// Exception are the base's.
#include <memory>

#include "sdk/core/actions/k_action.h"

namespace kovrin {

class EndAction : public KAction {
 public:
  EndAction(KActionScheduler& scheduler, std::shared_ptr<KAction> baseAction)
      : KAction(scheduler), baseAction_(std::move(baseAction)) {}

  std::exception_ptr Exception() const override { return baseAction_->Exception(); }
  bool Done() const override { return baseAction_->Done(); }
  bool CanInvoke() const override { return baseAction_->CanInvoke(); }

 protected:
  std::shared_ptr<KAction> baseAction_;
};

}  // namespace kovrin
