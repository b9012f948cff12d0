/*
 * Waits until the scissors can be dragged, then cuts piece after piece until the tool is gone,
 * choosing each time the nearest one to the blades' present position. CanBeCut is the shared test:
 * Nearest selects by it, the stroke stops by it, and the loop uses it to tell whether the piece
 * was cut.
 */
#include "autoplay/hair/hair_scissors_strategy.h"

#include <limits>
#include <string>

#include "autoplay/hair/tool_on_screen.h"
#include "autoplay/play_context.h"
#include "engine/physics/collider2d.h"
#include "engine/render/screenshots.h"
#include "engine/routine/waits.h"
#include "features/hair/object_cutted.h"
#include "features/hair/scisscor_hair_beard.h"

namespace rp {

namespace {

bool CanBeCut(const ObjectCutted& piece) {
  return !piece.dropped() && piece._collider && piece._collider->isActiveAndEnabled();
}

}  // namespace

ObjectCutted* HairScissorsStrategy::Nearest(PlayContext& ctx, Vec3 from) {
  ObjectCutted* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (ObjectCutted* piece : ctx.engine().scene().FindObjectsOfType<ObjectCutted>()) {
    if (!CanBeCut(*piece)) continue;
    const float d = Vec2::Distance(piece->_collider->bounds().Center(), from.xy());
    // The strict comparison keeps the piece found first when two are equally near.
    if (d < bestDistance) best = piece, bestDistance = d;
  }
  return best;
}

std::vector<Vec3> HairScissorsStrategy::CutLine(ObjectCutted& piece, Vec3 from) {
  // Relies on a piece that has passed CanBeCut, which ensures that it has a collider.
  const Rect box = piece._collider->bounds();
  const Vec2 c = box.Center();
  Vec3 a{box.x, c.y, 0}, b{box.x + box.w, c.y, 0};
  // With x 1, w 2 and middle height 3 the ends are (1, 3) and (3, 3); from (4, 3) they are 3 and 1
  // away, so they swap and the stroke runs from (3, 3) to (1, 3).
  if (Vec2::Distance(b.xy(), from.xy()) < Vec2::Distance(a.xy(), from.xy())) std::swap(a, b);
  return {a, b};
}

Routine HairScissorsStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  auto scissors = [&engine] { return ToolOnScreen<ScisscorHairBeard>(engine); };
  ctx.Doing("waiting for the hair scissors");
  Routine arrival = PlayContext::Until([&] { return Draggable(scissors()); });
  co_await arrival;
  ctx.Progress("the hair scissors are here");
  int cut = 0;
  while (GameObject* tool = scissors()) {
    // Scissors that cannot be dragged are treated like having no piece, so both cases share the
    // waiting branch.
    ObjectCutted* piece = Draggable(tool) ? Nearest(ctx, PlayContext::WorkingPoint(*tool)) : nullptr;
    if (!piece) {
      ctx.Doing("waiting for a piece of beard or hair that can be cut");
      co_await NextFrame{};
      // The finger stays down while the scissors remain draggable, ready for the next piece, and
      // lifts only when they are not.
      if (!Draggable(scissors())) co_await ctx.Lift();
      continue;
    }
    ctx.Doing("cutting \"" + piece->gameObject().name() + "\" along its line");
    ctx.PressOn(*tool);
    // The piece may be destroyed during the stroke, so the stop condition tests this Ref before
    // looking at the piece.
    Ref<ObjectCutted> target(piece);
    Routine stroke = ctx.SteerAlong([&] { return scissors() ? PlayContext::WorkingPoint(*scissors()) : Vec3{}; },
                                    CutLine(*piece, PlayContext::WorkingPoint(*tool)),
                                    [&, target] { return !target || !CanBeCut(*target) || !Draggable(scissors()); },
                                    kTipTolerance);
    co_await stroke;
    if (!target || !CanBeCut(*target)) {
      ctx.Progress("piece " + std::to_string(++cut) + " cut");
      // The first piece is on its way down as the second one goes.
      if (cut == 2) Screenshots::Take(engine, "during_ScissorHairBeard");
    } else {
      // The stroke ended with the piece uncut; yielding a frame lets the game move on before the
      // retry and keeps the loop from spinning within one frame.
      co_await NextFrame{};
    }
  }
  co_await ctx.Lift();
}

}  // namespace rp
