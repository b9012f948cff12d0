/*
 * Repeats a fixed zigzag over the face, with the finger kept down, until hands() gives null. The
 * hands and the halfway test come as callbacks, so each is asked again as the scene changes.
 */
#include "autoplay/hand_rub.h"

#include <vector>

#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"

namespace rp {

Routine HandRub::Rub(PlayContext& ctx, std::function<GameObject*()> hands, Vec3 face, std::string what,
                     std::function<bool()> halfway, std::string photo) {
  ctx.Doing("waiting for the hands that massage " + what);
  // Null ends the wait as well; the rubbing loop is then skipped.
  Routine arrival = PlayContext::Until([&] { return !hands() || ToolOntoTargets::Draggable(hands()); });
  co_await arrival;
  // Back and forth across the face, a little lower on the way back.
  const std::vector<Vec3> strokes = {face + Vec3{-kHalfWidth, kHalfHeight, 0}, face + Vec3{kHalfWidth, kHalfHeight, 0},
                                     face + Vec3{-kHalfWidth, 0, 0}, face + Vec3{kHalfWidth, 0, 0},
                                     face + Vec3{-kHalfWidth, -kHalfHeight, 0}, face + Vec3{kHalfWidth, -kHalfHeight, 0}};
  // Without a photo name this starts as true, which turns the screenshot off.
  bool photographed = photo.empty();
  int rubs = 0;
  while (GameObject* held = hands()) {
    ctx.Doing("massaging " + what + ", rub " + std::to_string(++rubs));
    ctx.PressOn(*held);
    // For a face at (0, 0) one pass starts at (-1.4, 0.8), crosses to (1.4, 0.8), and ends at
    // (1.4, -0.8).
    Routine rub = ctx.SteerAlong([&] { return hands() ? hands()->transform().position() : Vec3{}; }, strokes,
                                 [&] { return !hands(); }, kTolerance);
    co_await rub;
    // Checked only after a pass ends; an unset halfway is skipped, as calling an empty
    // std::function throws.
    if (!photographed && halfway && halfway()) {
      photographed = true;
      Screenshots::Take(ctx.engine(), photo);
    }
  }
  ctx.Progress(what + " massaged in");
  co_await ctx.Lift();
}

}  // namespace rp
