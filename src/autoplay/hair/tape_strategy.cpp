#include "autoplay/hair/tape_strategy.h"

#include "autoplay/hair/tool_on_screen.h"
#include "autoplay/play_context.h"
#include "engine/routine/waits.h"
#include "features/hair/tape.h"
#include "features/hair/tape_tool.h"

namespace rp {

Routine TapeStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  auto band = [&engine] { return ToolOnScreen<TapeTool>(engine); };
  ctx.Doing("waiting for the hair band");
  Routine arrival = PlayContext::Until([&] { return Draggable(band()); });
  co_await arrival;
  Tape* place = engine.scene().FindObjectOfType<Tape>();
  if (!place) co_return;  // nowhere to put it: the watchdog tells what stalled
  Ref<Tape> target(place);
  while (Draggable(band())) {
    ctx.Doing("putting the hair band on the head");
    ctx.PressOn(*band());
    Routine steer = ctx.Steer([&] { return band() ? PlayContext::WorkingPoint(*band()) : Vec3{}; },
                              [target] { return target ? target->transform().position() : Vec3{}; },
                              [&] { return !Draggable(band()); }, kTolerance);
    co_await steer;
    // On its place: the contact is the band's business, a frame or two later.
    co_await PlayContext::Frames(3);
  }
  co_await ctx.Lift();
  ctx.Progress("the hair band is on");
}

}  // namespace rp
