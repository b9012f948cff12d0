#include "autoplay/foundation/foundation_strategy.h"

#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "features/foundation/apply_foundation.h"
#include "features/foundation/foundation.h"
#include "features/foundation/pos_foundation.h"

namespace rp {

namespace {

GameObject* Bottle(Engine& engine) {
  Foundation* bottle = engine.scene().FindObjectOfType<Foundation>();
  return bottle ? &bottle->gameObject() : nullptr;
}

GameObject* PointWanted(Engine& engine) {
  for (PosFoundation* point : engine.scene().FindObjectsOfType<PosFoundation>())
    if (!point->Creamed() && point->suggest && point->suggest->activeInHierarchy()) return &point->gameObject();
  return nullptr;
}

}  // namespace

Routine FoundationStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine drops = ToolOntoTargets::Serve(ctx, [&engine] { return Bottle(engine); }, [&engine] { return PointWanted(engine); },
                                         "foundation point");
  co_await drops;
  Screenshots::Take(engine, "during_Foundation");
  Routine pat = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<ApplyFoundation>(); }, "the foundation",
      "ApplyFoundation");
  co_await pat;
}

}  // namespace rp
