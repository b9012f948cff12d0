/*
 * Plays the cleansing in three stages, each awaited to its end before the next: dabbing the dots,
 * rubbing and wiping. The first two share the PosCreamCleanser spots.
 */
#include "autoplay/cleansing/foam_cleanser_strategy.h"

#include "autoplay/cream_spots.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "features/cleansing/clear_foam.h"
#include "features/cleansing/foam_cleanser.h"
#include "features/cleansing/hand_cleanser.h"
#include "features/cleansing/pos_cream_cleanser.h"

namespace rp {

Routine FoamCleanserStrategy::Play(PlayContext& ctx) {
  using Dots = CreamSpots<PosCreamCleanser>;
  Engine& engine = ctx.engine();
  Routine dots = Dots::Serve<FoamCleanser>(ctx, "cream dot");
  co_await dots;
  // RubIn works out the middle of the dots once, at this call, and takes its photograph when
  // currentFoamAlpha reaches 0.5.
  Routine rub = Dots::RubIn<HandCleanser>(ctx, "the cleanser into foam", "during_HandClean");
  co_await rub;
  Routine wipe = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<ClearFoam>(); }, "the foam",
      "ClearFoam");
  co_await wipe;
}

}  // namespace rp
