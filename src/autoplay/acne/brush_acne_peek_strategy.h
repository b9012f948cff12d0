#pragma once
// BrushAcnePeekStrategy: plays the nose strip. Once the brush has flown in and the strip
// is ready to paint, the player sweeps the brush over the strip (PaintSweep) until the
// brush flies out. Then it peels the used strip off: a press at the page's pulled corner, a
// drag across past the spine, a release.
#include "autoplay/action_strategy.h"

namespace rp {

class PageCurlBook;

class BrushAcnePeekStrategy : public ActionStrategy {
 public:
  Routine Play(PlayContext& ctx) override;

 private:
  Routine Peel(PlayContext& ctx);
  static PageCurlBook* PageToPeel(PlayContext& ctx);
};

}  // namespace rp
