/*
 * Plays the hair wash by handing two scene lookups, one for the shower and one for the hair's
 * hint, to ToolOntoTargets, which does the steering. The photograph follows once that routine has
 * ended.
 */
#include "autoplay/cleansing/shower_strategy.h"

#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "features/cleansing/shower.h"
#include "features/hair/hair_wet.h"

namespace rp {

namespace {

GameObject* ShowerHead(Engine& engine) {
  Shower* shower = engine.scene().FindObjectOfType<Shower>();
  return shower ? &shower->gameObject() : nullptr;
}

// The wet hair's hint, while it waits for the shower.
GameObject* HairHint(Engine& engine) {
  // A hint counts only while it and its parents are active, so a hidden one is passed over; the
  // first match is taken.
  for (HairWet* hair : engine.scene().FindObjectsOfType<HairWet>())
    if (GameObject* hint = hair->suggest.get(); hint && hint->activeInHierarchy()) return hint;
  return nullptr;
}

}  // namespace

Routine ShowerStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine wash = ToolOntoTargets::Serve(ctx, [&engine] { return ShowerHead(engine); }, [&engine] { return HairHint(engine); },
                                        "the hair");
  co_await wash;
  Screenshots::Take(engine, "after_Shower");
}

}  // namespace rp
