/*
 * Asks about start-up first, and the base's own gate only after it has completed.
 */
#include "sdk/core/actions/wait_init.h"

#include "sdk/core/startup/kovrin_main.h"

namespace kovrin {

bool WaitInit::CanInvoke() const { return main_.InitComplete() && ChainAction::CanInvoke(); }

}  // namespace kovrin
