/*
 * Plays the mascara: after the pick it waits for the wand, then drags it to whichever lid is due
 * until no wand is left in the scene. The number of lids is not fixed here; the wand's presence
 * alone keeps the loop running. Wand and lid are looked up afresh in each round.
 */
#include "autoplay/brows_lashes/mascara_strategy.h"

#include <string>

#include "autoplay/option_play.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/screenshots.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "features/brows_lashes/mascara.h"
#include "features/brows_lashes/mascara_tool.h"

namespace rp {

// Null means either no wand or one that is busy; Play tells these apart by looking for MascaraTool
// itself.
MascaraTool* MascaraStrategy::WaitingWand(PlayContext& ctx) {
  MascaraTool* wand = ctx.engine().scene().FindObjectOfType<MascaraTool>();
  return wand && wand->waiting() ? wand : nullptr;
}

Mascara* MascaraStrategy::DueMascara(PlayContext& ctx) {
  for (Mascara* mascara : ctx.engine().scene().FindObjectsOfType<Mascara>())
    if (Collider2D* c = mascara->_collider.get(); c && c->isActiveAndEnabled()) return mascara;
  return nullptr;
}

Routine MascaraStrategy::Play(PlayContext& ctx) {
  Routine pick = OptionPlay::PickDirect(ctx, "mascara");
  co_await pick;
  ctx.Doing("waiting for the wand");
  // The loop below ends as soon as there is no wand, so entering it before the wand arrives would
  // skip the mascara altogether.
  Routine here = PlayContext::Until([&ctx] { return ctx.engine().scene().FindObjectOfType<MascaraTool>() != nullptr; });
  co_await here;
  // Counts only the lids that took the mascara, so a failed try keeps its number.
  int laid = 0;
  while (ctx.engine().scene().FindObjectOfType<MascaraTool>()) {
    MascaraTool* wand = WaitingWand(ctx);
    Mascara* due = DueMascara(ctx);
    // Both are needed for a drag; until then the loop gives up one frame at a time, which lets the
    // game move on.
    if (!wand || !due) {
      ctx.Doing("waiting for the wand to hold still by a lid");
      co_await NextFrame{};
      continue;
    }
    ctx.Doing("laying mascara on lid " + std::to_string(laid + 1));
    Ref<GameObject> held(&wand->gameObject());
    Ref<Collider2D> target(due->_collider.get());
    ctx.PressOn(*held);
    Routine steer = ctx.Steer([held] { return held ? PlayContext::WorkingPoint(*held) : Vec3{}; },
                              [target] { return target ? Vec3{target->bounds().Center()} : Vec3{}; },
                              [&ctx] { return WaitingWand(ctx) == nullptr; }, kTipTolerance);
    co_await steer;
    co_await ctx.Lift();
    // A wand that is still waiting did not reach its lid, so nothing is counted and the next round
    // tries again. After a miss on the first lid, laid stays 0 and the report says lid 1 once
    // more.
    if (!WaitingWand(ctx)) {
      ctx.Progress("mascara on lid " + std::to_string(++laid));
      // The delay gives the stroke time to get going before the photograph.
      co_await PlayContext::Frames(kShotDelayFrames);
      Screenshots::Take(ctx.engine(), "during_mascara_" + std::to_string(laid));
    }
  }
}

}  // namespace rp
