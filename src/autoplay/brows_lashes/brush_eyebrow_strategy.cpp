/*
 * Plays the new brows: one colour pick, then one paint pass for each of BrushEyebrow::kBrows, each
 * finished before the next starts.
 */
#include "autoplay/brows_lashes/brush_eyebrow_strategy.h"

#include <string>

#include "autoplay/option_play.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "features/brows_lashes/brush_eyebrow.h"

namespace rp {

Routine BrushEyebrowStrategy::Play(PlayContext& ctx) {
  Routine pick = OptionPlay::PickColour(ctx, "brow");
  co_await pick;
  Engine& engine = ctx.engine();
  for (int brow = 1; brow <= BrushEyebrow::kBrows; ++brow) {
    // The brush is passed as a lookup and not as a pointer, so each call finds the one in the
    // scene at that moment.
    Routine paint = PaintSweep::Paint(
        ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<BrushEyebrow>(); },
        "the new brow " + std::to_string(brow), "new_brow_" + std::to_string(brow));
    co_await paint;
  }
}

}  // namespace rp
