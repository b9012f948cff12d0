#pragma once
// BrushAcnePeekStrategy: plays the nose strip. Once the brush has flown in and the strip
// is ready to paint, the player sweeps the brush point over the strip in a zig-zag, one
// stroke per sweep, lifting the finger after each (the brush checks its work when the
// finger lifts), shifting the rows a little each time, until the brush flies out. Then it
// peels the used strip off: a press at the page's pulled corner, a drag across past the
// spine, a release.
#include <vector>

#include "autoplay/action_strategy.h"
#include "engine/math.h"

namespace rp {

class PageCurlBook;

class BrushAcnePeekStrategy : public ActionStrategy {
 public:
  static constexpr int kRows = 5;               // rows of a sweep over the strip
  static constexpr float kMargin = 0.1f;        // world units the sweep overshoots each side
  static constexpr float kPathTolerance = 0.05f;
  static constexpr int kMaxSweeps = 40;         // then the watchdog has long had its say

  Routine Play(PlayContext& ctx) override;

 private:
  // The zig-zag over `strip`, its rows shifted by `shift` (0..1 of a row).
  static std::vector<Vec3> Sweep(Rect strip, float shift);
  Routine Peel(PlayContext& ctx);
  static PageCurlBook* PageToPeel(PlayContext& ctx);
};

}  // namespace rp
