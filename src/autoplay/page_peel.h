#pragma once
// PagePeel: how a person peels a used mask, strip, patch or bandage off the face: once a
// page of a peel-off overlay is up, a press at its pulled corner, a drag across past the
// spine, a short hold and a release, again until the page is turned.
#include <string>

#include "engine/routine/routine.h"

namespace rp {

class PageCurlBook;
class PlayContext;

class PagePeel {
 public:
  // Frames the finger takes across the page, and holds still before letting go, so the
  // pulled corner (which trails the finger) is past the spine when released.
  static constexpr int kPeelSteps = 14;
  static constexpr int kPeelHold = 20;

  // Waits for a page to peel, then peels it off; `what` names it in the progress report
  // ("the used strip"). With a `photo` name, the screen is photographed (when screenshots
  // are asked for) as soon as the page is up.
  static Routine Peel(PlayContext& ctx, std::string what, std::string photo = "");
  // A page up and not turned yet, or null.
  static PageCurlBook* PageToPeel(PlayContext& ctx);
};

}  // namespace rp
