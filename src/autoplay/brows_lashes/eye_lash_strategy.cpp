/*
 * Plays the false lashes: after the pick, each eye goes through the same cycle of waiting for the
 * tweezers, dragging them to the lash and painting. Which eye comes next is read from the enabled
 * colliders in the scene; the loop counter only numbers the reports and photographs.
 */
#include "autoplay/brows_lashes/eye_lash_strategy.h"

#include <string>

#include "autoplay/option_play.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/scene.h"
#include "features/brows_lashes/eye_lash.h"
#include "features/brows_lashes/eye_lash_tool.h"
#include "features/brows_lashes/stroke_eye_lash.h"

namespace rp {

// Both the drag component and the tips' collider must be enabled. Play uses the same test to start
// a drag and to tell that it is over.
EyeLashTool* EyeLashStrategy::ReadyTweezers(PlayContext& ctx) {
  EyeLashTool* tweezers = ctx.engine().scene().FindObjectOfType<EyeLashTool>();
  MoveToolMakeUp* drag = tweezers ? tweezers->moveTool() : nullptr;
  Collider2D* tips = tweezers ? tweezers->_collider.get() : nullptr;
  return drag && drag->isActiveAndEnabled() && tips && tips->isActiveAndEnabled() ? tweezers : nullptr;
}

// An enabled collider marks the lash that is due; if several are enabled, the first one found is
// taken.
EyeLash* EyeLashStrategy::DueLash(PlayContext& ctx) {
  for (EyeLash* lash : ctx.engine().scene().FindObjectsOfType<EyeLash>())
    if (Collider2D* c = lash->_collider.get(); c && c->isActiveAndEnabled()) return lash;
  return nullptr;
}

Routine EyeLashStrategy::Play(PlayContext& ctx) {
  Routine pick = OptionPlay::PickDirect(ctx, "lash set");
  co_await pick;
  Engine& engine = ctx.engine();
  for (int eye = 1; eye <= EyeLashTool::kEyes; ++eye) {
    ctx.Doing("waiting for the tweezers to bring the strip of eye " + std::to_string(eye));
    // The lines below use both results without a null check, so they rely on this wait having
    // found both.
    Routine ready = PlayContext::Until([&ctx] { return ReadyTweezers(ctx) && DueLash(ctx); });
    co_await ready;
    Ref<GameObject> held(&ReadyTweezers(ctx)->gameObject());
    Ref<Collider2D> target(DueLash(ctx)->_collider.get());
    ctx.Doing("clipping the strip of eye " + std::to_string(eye) + " on");
    ctx.PressOn(*held);
    // A tool or target that has gone yields the zero vector, which avoids reading a dead object.
    // The third callback turns true once the tweezers are no longer ready.
    Routine steer = ctx.Steer([held] { return held ? PlayContext::WorkingPoint(*held) : Vec3{}; },
                              [target] { return target ? Vec3{target->bounds().Center()} : Vec3{}; },
                              [&ctx] { return ReadyTweezers(ctx) == nullptr; }, kTipTolerance);
    co_await steer;
    // The press on the tweezers ends before the painting starts, so the two drags do not overlap.
    co_await ctx.Lift();
    Routine paint = PaintSweep::Paint(
        ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<StrokeEyeLash>(); },
        "the lashes of eye " + std::to_string(eye), "lashes_" + std::to_string(eye));
    co_await paint;
  }
}

}  // namespace rp
