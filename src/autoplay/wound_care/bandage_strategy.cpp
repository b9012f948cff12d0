/*
 * Plays the scar in two awaited phases, using the shared tool-dragging and page-peeling helpers:
 * stick the bandage on, then peel it.
 */
#include "autoplay/wound_care/bandage_strategy.h"

#include "autoplay/page_peel.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "autoplay/wound_care/wound_waiting.h"
#include "features/wound_care/bandage.h"
#include "features/wound_care/scar.h"

namespace rp {

Routine BandageStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine stick = ToolOntoTargets::Serve(ctx, [&engine] { return WoundToolOnScreen<Bandage>(engine); },
                                         [&engine] { return WoundWaiting<Scar>(engine); }, "scar");
  co_await stick;
  // Serve returns only once its lookup finds no Bandage in the scene, so peeling cannot start
  // while that tool is still there.
  Routine peel = PagePeel::Peel(ctx, "the scar's bandage", "peel_Bandage");
  co_await peel;
}

}  // namespace rp
