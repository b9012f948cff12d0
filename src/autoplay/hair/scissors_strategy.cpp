/*
 * Steers the scissors to one hair at a time and leaves the cutting to the game. A hair counts as
 * waiting while it is not done and its collider is active; Nearest selects by that rule and the
 * steering stops by it. When no hair waits the finger lifts, and it presses again for the next
 * one.
 */
#include "autoplay/hair/scissors_strategy.h"

#include <limits>
#include <string>

#include "autoplay/hair/tool_on_screen.h"
#include "autoplay/play_context.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/routine/waits.h"
#include "features/acne/nose_hair.h"
#include "features/hair/scissors.h"

namespace rp {

NoseHair* ScissorsStrategy::Nearest(PlayContext& ctx, Vec3 from) {
  NoseHair* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (NoseHair* hair : ctx.engine().scene().FindObjectsOfType<NoseHair>()) {
    if (hair->doneObject || !hair->_collider || !hair->_collider->isActiveAndEnabled()) continue;
    const float d = Vec2::Distance(hair->GetTransform().position().xy(), from.xy());
    if (d < bestDistance) best = hair, bestDistance = d;
  }
  return best;
}

Routine ScissorsStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  auto scissors = [&engine] { return ToolOnScreen<Scissors>(engine); };
  ctx.Doing("waiting for the nose-hair scissors");
  Routine arrival = PlayContext::Until([&] { return Draggable(scissors()); });
  co_await arrival;
  ctx.Progress("the nose-hair scissors are here");
  int cut = 0;
  while (GameObject* tool = scissors()) {
    NoseHair* hair = Draggable(tool) ? Nearest(ctx, PlayContext::WorkingPoint(*tool)) : nullptr;
    if (!hair) {
      // A cut is playing, or the last one is over and the scissors are leaving.
      co_await ctx.Lift();
      ctx.Doing("waiting for the scissors to be free again");
      // Vanished scissors end this wait too, and then the outer loop. Otherwise it takes both a
      // draggable tool and a waiting hair, so that the next pass has a target.
      Routine free = PlayContext::Until([&] {
        GameObject* t = scissors();
        return !t || (Draggable(t) && Nearest(ctx, PlayContext::WorkingPoint(*t)) != nullptr);
      });
      co_await free;
      continue;
    }
    ctx.Doing("steering the scissors onto the nose hair \"" + hair->gameObject().name() + "\"");
    ctx.PressOn(*tool);
    Ref<NoseHair> target(hair);
    // The lambda owns a copy of the Ref and tests it first, since the hair may be destroyed while
    // the scissors are on their way.
    auto waiting = [target] { return target && !target->doneObject && target->_collider && target->_collider->isActiveAndEnabled(); };
    // scissors() is asked anew at each use because the tool may leave during the steering; a zero
    // vector then takes the place of its position.
    Routine steer = ctx.Steer([&] { return scissors() ? PlayContext::WorkingPoint(*scissors()) : Vec3{}; },
                              [target] { return target ? target->GetTransform().position() : Vec3{}; },
                              [&, waiting] { return !waiting() || !Draggable(scissors()); }, kTipTolerance);
    co_await steer;
    // Success is judged by the hair and not by the tip's arrival: one that is gone, done or has
    // its collider off counts as cut, while one still waiting gives the game a frame before the
    // next attempt.
    if (!waiting()) ctx.Progress("nose hair " + std::to_string(++cut) + " cut");
    else co_await PlayContext::Frames(1);
  }
  co_await ctx.Lift();
}

}  // namespace rp
