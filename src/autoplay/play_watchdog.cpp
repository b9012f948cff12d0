/*
 * Restarts the stall clock and records the step that moved on.
 */
#include "autoplay/play_watchdog.h"

#include "engine/log.h"

namespace rp {

void PlayWatchdog::Progress(std::string what) {
  since_ = 0;
  Log().debug("autoplay: {}", what);
  // Moved only after logging, which still needs the text.
  last_ = std::move(what);
}

}  // namespace rp
