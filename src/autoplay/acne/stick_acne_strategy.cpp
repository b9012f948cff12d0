/*
 * Works both ends of the stick with one shared loop, WorkEnd, run to its end for the lancet and
 * then for the loop end. Each pass looks up the tool and the nearest wanted pimple afresh, presses
 * on the tool and steers until something changes. What is left to do is read from the pimples
 * themselves; the loop keeps only a count for its progress messages.
 */
#include "autoplay/acne/stick_acne_strategy.h"

#include <limits>
#include <string>

#include "autoplay/play_context.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "features/acne/acne.h"
#include "features/acne/acne_stick.h"
#include "features/acne/acne_stick_end.h"

namespace rp {

namespace {

template <class T>
GameObject* ToolOnScreen(Engine& engine) {
  T* tool = engine.scene().FindObjectOfType<T>();
  return tool ? &tool->gameObject() : nullptr;
}

}  // namespace

// Null counts as not draggable, so a lookup's result can be passed in unchecked.
bool StickAcneStrategy::Draggable(GameObject* tool) {
  if (!tool) return false;
  MoveToolMakeUp* drag = tool->GetComponentInChildren<MoveToolMakeUp>(true);
  return drag && drag->isActiveAndEnabled();
}

// Compares distances in x and y only, so depth plays no part. The strict comparison keeps the
// first of equals: distances 0.5, 0.2, 0.2 give the second pimple. Null when none is wanted.
Acne* StickAcneStrategy::Nearest(PlayContext& ctx, Vec3 from, const std::function<bool(const Acne&)>& wanted) {
  Acne* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (Acne* pimple : ctx.engine().scene().FindObjectsOfType<Acne>()) {
    if (!wanted(*pimple)) continue;
    const float d = Vec2::Distance(pimple->transform().position().xy(), from.xy());
    if (d < bestDistance) best = pimple, bestDistance = d;
  }
  return best;
}

Routine StickAcneStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine lancet = WorkEnd(
      ctx, [&engine] { return ToolOnScreen<AcneStick>(engine); }, [](const Acne& a) { return a.CheckCanPusout(); },
      "poked");
  co_await lancet;
  Routine loop = WorkEnd(
      ctx, [&engine] { return ToolOnScreen<AcneStickEnd>(engine); }, [](const Acne& a) { return a.CheckCanPusEnd(); },
      "squeezed");
  co_await loop;
}

Routine StickAcneStrategy::WorkEnd(PlayContext& ctx, std::function<GameObject*()> tool,
                                   std::function<bool(const Acne&)> wanted, const char* verb) {
  ctx.Doing(std::string("waiting for the stick end that ") + verb + " pimples");
  // Without this wait a tool that has not arrived yet would end the loop below at once.
  Routine arrival = PlayContext::Until([&] { return Draggable(tool()); });
  co_await arrival;
  ctx.Progress(std::string("the stick end that ") + verb + " pimples is here");
  int worked = 0;
  while (GameObject* end = tool()) {
    if (!Draggable(end)) {
      // A poke, a squeeze or the turn-over is playing: hands off until it is over.
      co_await ctx.Lift();
      // A tool that is gone also ends the wait; the loop condition then finishes the work.
      Routine handsOff = PlayContext::Until([&] { return !tool() || Draggable(tool()); });
      co_await handsOff;
      continue;
    }
    Acne* pimple = Nearest(ctx, PlayContext::WorkingPoint(*end), wanted);
    if (!pimple) {
      // Nothing left for this end: it is about to turn over or fly out.
      co_await ctx.Lift();
      ctx.Doing(std::string("waiting for the stick end that ") + verb + " pimples to leave");
      // Also ends when a pimple becomes wanted after all, and the next pass goes for it.
      Routine leaving =
          PlayContext::Until([&] { return !tool() || Nearest(ctx, PlayContext::WorkingPoint(*tool()), wanted); });
      co_await leaving;
      continue;
    }
    ctx.Doing(std::string("steering the stick onto a pimple to be ") + verb + " (\"" + pimple->gameObject().name() + "\")");
    ctx.PressOn(*end);
    Ref<Acne> target(pimple);
    Routine steer = ctx.Steer([&] { return tool() ? PlayContext::WorkingPoint(*tool()) : Vec3{}; },
                              [target] { return target ? target->transform().position() : Vec3{}; },
                              [&, target] { return !target || !wanted(*target) || !Draggable(tool()); }, kTipTolerance);
    co_await steer;
    // Only a pimple that is gone or no longer wanted counts as worked. Otherwise a frame passes
    // before the next try, so the loop cannot spin within one frame.
    if (!target || !wanted(*target)) ctx.Progress(std::string("pimple ") + std::to_string(++worked) + " " + verb);
    else co_await ctx.Frames(1);
  }
  co_await ctx.Lift();
}

}  // namespace rp
