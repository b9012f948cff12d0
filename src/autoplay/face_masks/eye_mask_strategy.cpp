/*
 * Alternates between two jobs for as long as an EyeMask is in the scene: peeling a used patch when
 * one is up, otherwise dragging the ready patch onto the waiting circle. Each pass looks the scene
 * up again, so the game's state sets the order. The two counters serve the messages and
 * screenshots and do not steer the loop.
 */
#include "autoplay/face_masks/eye_mask_strategy.h"

#include <string>

#include "autoplay/option_play.h"
#include "autoplay/page_peel.h"
#include "autoplay/play_context.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/screenshots.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "features/face_masks/eye_dark.h"
#include "features/face_masks/eye_mask.h"

namespace rp {

GameObject* EyeMaskStrategy::ReadyPatch(PlayContext& ctx) {
  EyeMask* patch = ctx.engine().scene().FindObjectOfType<EyeMask>();
  MoveToolMakeUp* drag = patch ? patch->moveTool() : nullptr;
  // drag is null whenever patch is null, so patch is dereferenced only when it exists.
  return drag && drag->isActiveAndEnabled() ? &patch->gameObject() : nullptr;
}

EyeDark* EyeMaskStrategy::WaitingCircle(PlayContext& ctx) {
  for (EyeDark* circle : ctx.engine().scene().FindObjectsOfType<EyeDark>())
    if (Collider2D* c = circle->_collider.get(); c && c->isActiveAndEnabled()) return circle;
  return nullptr;
}

Routine EyeMaskStrategy::Play(PlayContext& ctx) {
  Routine pick = OptionPlay::PickDirect(ctx, "eye patch");
  co_await pick;
  int placed = 0, peeled = 0;
  while (ctx.engine().scene().FindObjectOfType<EyeMask>()) {
    // Peeling comes first and restarts the loop, so no new patch is taken while a used one is up.
    if (PagePeel::PageToPeel(ctx)) {
      // peeled is 0 only once, so just the first peel passes a name.
      Routine peel = PagePeel::Peel(ctx, "the used eye patch", peeled++ == 0 ? "peel_EyeMask" : "");
      co_await peel;
      continue;
    }
    GameObject* patch = ReadyPatch(ctx);
    EyeDark* circle = WaitingCircle(ctx);
    if (!patch || !circle) {
      ctx.Doing("waiting for an eye patch to stand ready");
      co_await NextFrame{};
      continue;
    }
    ctx.Doing("putting eye patch " + std::to_string(placed + 1) + " on its dark circle");
    Ref<GameObject> held(patch);
    Ref<EyeDark> target(circle);
    ctx.PressOn(*patch);
    // Besides arrival, the steering ends when the patch vanishes or can no longer be dragged,
    // which is the sign that the game has taken it over.
    Routine steer = ctx.Steer([held] { return held ? PlayContext::WorkingPoint(*held) : Vec3{}; },
                              [target] { return target ? PlayContext::WorkingPoint(target->gameObject()) : Vec3{}; },
                              [&, held] { return !held || ReadyPatch(ctx) != held.get(); }, kPatchTolerance);
    co_await steer;
    co_await ctx.Lift();
    // A patch still ready after the lift is not counted as placed; the next pass takes it up
    // again.
    if (!held || ReadyPatch(ctx) != held.get()) ctx.Progress("eye patch " + std::to_string(++placed) + " is on");
    // Needs one patch placed and none peeled, so no such photo is taken once peeling has begun.
    if (placed == 1 && peeled == 0) {
      // Half way through the first soak: the patch on, the dark circle fading under it.
      co_await ctx.Frames(kSoakPhotoFrames);
      Screenshots::Take(ctx.engine(), "during_EyeMask");
    }
  }
}

}  // namespace rp
