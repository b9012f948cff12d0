/*
 * Picks a lens from the list, then makes one drag per pass, looking the scene up afresh each time.
 * ReadyLens and WaitingEye must both find something before the finger goes down, and LensesLeft
 * decides when the loop ends. Readiness is read from enabled components, so the game's state sets
 * which eye comes next.
 */
#include "autoplay/eyes/len_strategy.h"

#include <string>

#include "autoplay/option_play.h"
#include "autoplay/play_context.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "features/eyes/eye.h"
#include "features/eyes/len.h"
#include "features/eyes/len_box.h"

namespace rp {

GameObject* LenStrategy::ReadyLens(PlayContext& ctx) {
  for (Len* lens : ctx.engine().scene().FindObjectsOfType<Len>()) {
    MoveToolMakeUp* drag = lens->gameObject().GetComponentInChildren<MoveToolMakeUp>(true);
    if (drag && drag->isActiveAndEnabled()) return &lens->gameObject();
  }
  return nullptr;
}

Eye* LenStrategy::WaitingEye(PlayContext& ctx) {
  for (Eye* eye : ctx.engine().scene().FindObjectsOfType<Eye>())
    if (Collider2D* c = eye->_collider.get(); c && c->isActiveAndEnabled()) return eye;
  return nullptr;
}

bool LenStrategy::LensesLeft(PlayContext& ctx) {
  Scene& scene = ctx.engine().scene();
  return scene.FindObjectOfType<LenBox>() || scene.FindObjectOfType<Len>();
}

Routine LenStrategy::Play(PlayContext& ctx) {
  Routine pick = OptionPlay::PickDirect(ctx, "lens");
  co_await pick;

  ctx.Doing("waiting for the lens case");
  // The case may not be up yet right after the tap; without this wait the loop could find nothing
  // left and end at once.
  Routine caseHere = PlayContext::Until([&] { return LensesLeft(ctx); });
  co_await caseHere;
  int fitted = 0;
  while (LensesLeft(ctx)) {
    GameObject* lens = ReadyLens(ctx);
    Eye* eye = WaitingEye(ctx);
    if (!lens || !eye) {
      ctx.Doing("waiting for a lens to stand ready beside its eye");
      co_await NextFrame{};
      continue;
    }
    ctx.Doing("putting lens " + std::to_string(fitted + 1) + " on its eye");
    // The lens or the eye may go away during the steering, so both are held as Refs and tested
    // before each use.
    Ref<GameObject> held(lens);
    Ref<Eye> target(eye);
    ctx.PressOn(*lens);
    // Steering also stops once this lens is no longer the ready one: it has gone, its drag is off,
    // or another is found first.
    Routine steer = ctx.Steer([held] { return held ? PlayContext::WorkingPoint(*held) : Vec3{}; },
                              [target] { return target ? target->transform().position() : Vec3{}; },
                              [&, held] { return !held || ReadyLens(ctx) != held.get(); }, kLensTolerance);
    co_await steer;
    co_await ctx.Lift();
    // Reaching the eye does not count by itself: if the same lens is still ready after the lift,
    // fitted stays as it was and the next pass tries again.
    if (!held || ReadyLens(ctx) != held.get()) ctx.Progress("lens " + std::to_string(++fitted) + " is on");
  }
}

}  // namespace rp
