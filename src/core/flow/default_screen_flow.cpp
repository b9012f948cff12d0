/*
 * Lets the end of a makeover go on without any screens.
 */
#include "core/flow/default_screen_flow.h"

#include "common/delay_utils.h"
#include "engine/log.h"

namespace rp {

// Even a zero delay goes through DelayUtils instead of calling onCovered here, because IScreenFlow
// promises that it does not run inside this call.
void DefaultScreenFlow::RunFade(std::function<void()> onCovered) { DelayUtils::DelaySeconds(0, std::move(onCovered)); }

void DefaultScreenFlow::ShowPhotoPanel() { Log().debug("screens: photo panel asked for, no UI manager attached"); }

void DefaultScreenFlow::HideCoinPanel() { Log().debug("screens: coin panel hide asked for, no UI manager attached"); }

void DefaultScreenFlow::HideMakeUpScreen() { Log().debug("screens: makeover screen hide asked for, no UI manager attached"); }

}  // namespace rp
