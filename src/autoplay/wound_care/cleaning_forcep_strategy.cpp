/*
 * Plays the scratch in three phases: rub with the forceps until they leave the scene, serve the
 * bandage onto the scratch, then peel it off. The rubbing loop repeats short strokes around a
 * position read once at the start, and looks the forceps up again after each wait because they may
 * have gone.
 */
#include "autoplay/wound_care/cleaning_forcep_strategy.h"

#include <vector>

#include "autoplay/page_peel.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "autoplay/wound_care/wound_waiting.h"
#include "engine/render/screenshots.h"
#include "features/wound_care/bandage.h"
#include "features/wound_care/cleaning_forcep.h"
#include "features/wound_care/scratch.h"

namespace rp {

Routine CleaningForcepStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  auto forceps = [&engine] { return WoundToolOnScreen<CleaningForcep>(engine); };
  ctx.Doing("waiting for the forceps");
  // The scratch has to be waiting too, because its position is read right after this.
  Routine arrival = PlayContext::Until([&] { return ToolOntoTargets::Draggable(forceps()) && WoundWaiting<Scratch>(engine); });
  co_await arrival;
  GameObject* scratch = WoundWaiting<Scratch>(engine);
  const Vec3 at = scratch->transform().position();
  bool photographed = false;
  while (GameObject* held = forceps()) {
    if (!ToolOntoTargets::Draggable(held)) {
      co_await ctx.Lift();
      // With the drag off there is nothing to hold, so the finger stays up until the forceps
      // either leave, which ends the loop, or can be taken again.
      Routine leaving = PlayContext::Until([&] { return !forceps() || ToolOntoTargets::Draggable(forceps()); });
      co_await leaving;
      continue;
    }
    ctx.Doing("rubbing the swab on the scratch");
    ctx.PressOn(*held);
    // For a scratch at (1, 2) the stroke runs (1, 2), (1.25, 2.05), (0.75, 1.95) and back to (1,
    // 2).
    const std::vector<Vec3> rub = {at, at + Vec3{kRub, 0.05f, 0}, at - Vec3{kRub, 0.05f, 0}, at};
    Routine stroke = ctx.SteerAlong([&] { return forceps() ? PlayContext::WorkingPoint(*forceps()) : Vec3{}; }, rub,
                                    [&] { return !ToolOntoTargets::Draggable(forceps()); }, ToolOntoTargets::kTolerance);
    co_await stroke;
    CleaningForcep* tool = engine.scene().FindObjectOfType<CleaningForcep>();
    // One picture is taken, after the first stroke that leaves curAlpha at 0.5 or more.
    if (!photographed && tool && tool->curAlpha >= 0.5f) {
      photographed = true;
      Screenshots::Take(engine, "during_CleaningForcep");
    }
  }
  co_await ctx.Lift();
  ctx.Progress("the scratch is cleaned");
  // The bandage is served to a Scratch too, so the wound must again have its collider enabled and
  // doneObject unset to be found.
  Routine stick = ToolOntoTargets::Serve(ctx, [&engine] { return WoundToolOnScreen<Bandage>(engine); },
                                         [&engine] { return WoundWaiting<Scratch>(engine); }, "scratch");
  co_await stick;
  Routine peel = PagePeel::Peel(ctx, "the scratch's bandage", "peel_CleaningForcep");
  co_await peel;
}

}  // namespace rp
