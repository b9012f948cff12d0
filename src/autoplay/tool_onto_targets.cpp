/*
 * Drags a tool onto one spot after another until the tool lookup returns null. Each round either
 * lifts the finger and waits, or presses the tool and steers it to the spot that `next` names.
 * Both lookups are called again throughout, since tool and spot can change during a wait.
 */
#include "autoplay/tool_onto_targets.h"

#include "autoplay/play_context.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace rp {

bool ToolOntoTargets::Draggable(GameObject* tool) {
  if (!tool) return false;
  MoveToolMakeUp* drag = tool->GetComponentInChildren<MoveToolMakeUp>(true);
  return drag && drag->isActiveAndEnabled();
}

Routine ToolOntoTargets::Serve(PlayContext& ctx, Find tool, Find next, std::string what) {
  ctx.Doing("waiting for the tool that serves each " + what);
  Routine arrival = PlayContext::Until([&] { return Draggable(tool()); });
  co_await arrival;
  int served = 0;
  while (GameObject* held = tool()) {
    GameObject* spot = Draggable(held) ? next() : nullptr;
    if (!spot) {
      // The tool works a spot, or is on its way out: hands off until it can be taken again.
      co_await ctx.Lift();
      ctx.Doing("waiting for the tool to serve the next " + what);
      // A vanished tool must end this wait as well, or the outer loop would never get to see that
      // it is gone.
      Routine handsFree = PlayContext::Until([&] { return !tool() || (Draggable(tool()) && next()); });
      co_await handsFree;
      continue;
    }
    ctx.Doing("steering the tool onto " + what + " " + std::to_string(served + 1) + " (\"" + spot->name() + "\")");
    ctx.PressOn(*held);
    // A Ref lets the steering callbacks notice that the spot has been destroyed, which a raw
    // pointer could not show.
    Ref<GameObject> target(spot);
    Routine steer = ctx.Steer([&] { return tool() ? PlayContext::WorkingPoint(*tool()) : Vec3{}; },
                              [target] { return target ? target->transform().position() : Vec3{}; },
                              [&, target] { return !target || next() != target.get() || !Draggable(tool()); },
                              kTolerance);
    co_await steer;
    // A spot counts as served once it is gone or `next` no longer names it. If it is still next,
    // nothing is counted and one frame passes before another try.
    if (!target || next() != target.get()) ctx.Progress(what + " " + std::to_string(++served) + " served");
    else co_await ctx.Frames(1);
  }
  co_await ctx.Lift();
}

}  // namespace rp
