/*
 * Yields once for each frame asked for; zero or less ends without yielding.
 */
#include "sdk/core/sequences/wait_for_frame.h"

namespace kovrin {

SeqRoutine WaitForFrame::Body() {
  for (int i = 0; i < frames_; ++i) co_yield KNextFrame{};
}

}  // namespace kovrin
