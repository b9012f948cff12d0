/*
 * Plays the glasses action by repeating upward strokes until no Glasses object is left with
 * doneCheck unset.
 */
#include "autoplay/accessories/glasses_strategy.h"

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "features/accessories/glasses.h"

namespace rp {

namespace {

Glasses* WaitingGlasses(PlayContext& ctx) {
  for (Glasses* glasses : ctx.engine().scene().FindObjectsOfType<Glasses>())
    if (!glasses->doneCheck) return glasses;
  return nullptr;
}

}  // namespace

Routine GlassesStrategy::Play(PlayContext& ctx) {
  ctx.Doing("waiting for the glasses' hint");
  Routine shown = PlayContext::Until([&] { return WaitingGlasses(ctx) != nullptr; });
  co_await shown;
  while (Glasses* glasses = WaitingGlasses(ctx)) {
    ctx.Doing("stroking upwards to take the glasses off");
    // A finger still down is lifted first, so that the press below begins a new stroke.
    if (ctx.finger().down()) co_await ctx.Lift();
    const float height = ctx.screenSize().y;
    // Read again for each stroke, as the glasses may have moved. Distances are fractions of the
    // screen height, and y grows upwards.
    const Vec2 start = ctx.ToScreen(glasses->transform().position()) - Vec2{0, kStartBelow * height};
    ctx.finger().Press(start);
    co_await NextFrame{};
    const float step = PlayContext::kFingerSpeed * height;
    // The stroke ends early once the glasses are done. The distance is tested before each move, so
    // the last one may pass the stroke's length by less than a step.
    for (float travelled = 0; travelled < kStroke * height && WaitingGlasses(ctx); travelled += step) {
      ctx.finger().MoveTo(start + Vec2{0, travelled + step});
      co_await NextFrame{};
    }
    co_await ctx.Lift();
  }
  ctx.Progress("the glasses are off");
}

}  // namespace rp
