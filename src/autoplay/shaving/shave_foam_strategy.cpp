/*
 * Plays the beard shave as two paint sweeps in strict order, foam first and razor second.
 */
#include "autoplay/shaving/shave_foam_strategy.h"

#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "features/shaving/razor_beard.h"
#include "features/shaving/shaving_foam.h"

namespace rp {

Routine ShaveFoamStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine lather = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<ShavingFoam>(); }, "the foam", "foam");
  co_await lather;
  // This sweep is created only after the lather has finished, and the razor is looked up through
  // the lambda instead of being fetched beforehand.
  Routine shave = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<RazorBeard>(); }, "the beard", "beard_razor");
  co_await shave;
}

}  // namespace rp
