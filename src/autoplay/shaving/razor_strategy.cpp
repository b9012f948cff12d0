/*
 * Shaves the untidy brows one after another, awaiting a full PaintSweep for each before the next
 * begins.
 */
#include "autoplay/shaving/razor_strategy.h"

#include <string>

#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "features/shaving/razor.h"

namespace rp {

Routine RazorStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  for (int brow = 1; brow <= Razor::kBrows; ++brow) {
    // The number keeps the two labels of each sweep distinct, for example "brow_razor_1" and then
    // "brow_razor_2".
    Routine shave = PaintSweep::Paint(
        ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<Razor>(); },
        "the untidy brow " + std::to_string(brow), "brow_razor_" + std::to_string(brow));
    co_await shave;
  }
}

}  // namespace rp
