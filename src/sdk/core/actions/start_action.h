#pragma once
// StartAction: an action that does the work itself; it may always run.
#include "sdk/core/actions/k_action.h"

namespace kovrin {

class StartAction : public KAction {
 public:
  using KAction::KAction;
  bool CanInvoke() const override { return true; }
};

}  // namespace kovrin
