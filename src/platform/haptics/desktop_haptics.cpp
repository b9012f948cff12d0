/*
 * Stands in for a vibrator by writing each tap's length and strength to the debug log.
 */
#include "platform/haptics/desktop_haptics.h"

#include "engine/log.h"

namespace rp {

DesktopHaptics::DesktopHaptics() { Log().debug("haptics: desktop, no vibrator; taps go to the debug log"); }

void DesktopHaptics::LightImpact() {
  Log().debug("haptics: light impact ({} ms at {}/255)", kTapMilliseconds, kTapAmplitude);
}

}  // namespace rp
