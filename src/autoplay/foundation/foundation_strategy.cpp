/*
 * Chains two shared routines, serving the drops and then patting them in; the second starts only
 * when the first has finished.
 */
#include "autoplay/foundation/foundation_strategy.h"

#include "autoplay/cream_spots.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "features/foundation/apply_foundation.h"
#include "features/foundation/foundation.h"
#include "features/foundation/pos_foundation.h"

namespace rp {

Routine FoundationStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine drops = CreamSpots<PosFoundation>::Serve<Foundation>(ctx, "foundation point");
  co_await drops;
  // Taken between the two stages, when the drops have been served and the patting has not begun.
  Screenshots::Take(engine, "during_Foundation");
  // The puff is passed as a lookup, so no pointer to it is held from before it appears.
  Routine pat = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<ApplyFoundation>(); }, "the foundation",
      "ApplyFoundation");
  co_await pat;
}

}  // namespace rp
