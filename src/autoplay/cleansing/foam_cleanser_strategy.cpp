#include "autoplay/cleansing/foam_cleanser_strategy.h"

#include "autoplay/hand_rub.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "features/cleansing/clear_foam.h"
#include "features/cleansing/foam_cleanser.h"
#include "features/cleansing/hand_cleanser.h"
#include "features/cleansing/pos_cream_cleanser.h"

namespace rp {

namespace {

template <class T>
GameObject* OnScreen(Engine& engine) {
  T* tool = engine.scene().FindObjectOfType<T>();
  return tool ? &tool->gameObject() : nullptr;
}

// The first dot whose hint asks for cream.
GameObject* DotWanted(Engine& engine) {
  for (PosCreamCleanser* dot : engine.scene().FindObjectsOfType<PosCreamCleanser>())
    if (!dot->Creamed() && dot->suggest && dot->suggest->activeInHierarchy()) return &dot->gameObject();
  return nullptr;
}

// The middle of the cream dots: the part of the face the hands rub.
Vec3 DotsMiddle(Engine& engine) {
  Vec3 sum;
  int n = 0;
  for (PosCreamCleanser* dot : engine.scene().FindObjectsOfType<PosCreamCleanser>()) {
    sum = sum + dot->transform().position();
    ++n;
  }
  return n ? sum * (1.0f / float(n)) : Vec3{};
}

}  // namespace

Routine FoamCleanserStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine dots = ToolOntoTargets::Serve(
      ctx, [&engine] { return OnScreen<FoamCleanser>(engine); }, [&engine] { return DotWanted(engine); }, "cream dot");
  co_await dots;
  const Vec3 face = DotsMiddle(engine);
  Routine rub = HandRub::Rub(
      ctx, [&engine] { return OnScreen<HandCleanser>(engine); }, face, "the cleanser into foam",
      [&engine] {
        HandCleanser* hands = engine.scene().FindObjectOfType<HandCleanser>();
        return hands && hands->currentFoamAlpha >= 0.5f;
      },
      "during_HandClean");
  co_await rub;
  Routine wipe = PaintSweep::Paint(
      ctx, [&engine]() -> PaintTool* { return engine.scene().FindObjectOfType<ClearFoam>(); }, "the foam",
      "ClearFoam");
  co_await wipe;
}

}  // namespace rp
