/*
 * Plays the strip as two routines in a fixed order: the sweep has to end before the peel starts.
 */
#include "autoplay/acne/brush_acne_peek_strategy.h"

#include "autoplay/page_peel.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "features/acne/brush_acne_peek.h"

namespace rp {

namespace {

BrushAcnePeek* Brush(Engine& engine) { return engine.scene().FindObjectOfType<BrushAcnePeek>(); }

}  // namespace

Routine BrushAcnePeekStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  // The sweep gets a lookup rather than a pointer, and the lookup gives null while no brush is
  // found.
  Routine paint = PaintSweep::Paint(ctx, [&engine]() -> PaintTool* { return Brush(engine); }, "the nose strip", "nose_strip");
  co_await paint;
  Routine peel = PagePeel::Peel(ctx, "the used strip");
  co_await peel;
}

}  // namespace rp
