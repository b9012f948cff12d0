/*
 * Runs painting and then peeling, each awaited to its end, so the peel cannot begin early. The
 * brush is handed over as a lookup, not a pointer, because it comes and goes during the play.
 */
#include "autoplay/face_masks/skin_mask_strategy.h"

#include "autoplay/page_peel.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "features/face_masks/brush_mask.h"

namespace rp {

Routine SkinMaskStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine paint = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<BrushMask>(); }, "the sheet mask",
      "SkinMask");
  co_await paint;
  Routine peel = PagePeel::Peel(ctx, "the dried mask", "peel_SkinMask");
  co_await peel;
}

}  // namespace rp
