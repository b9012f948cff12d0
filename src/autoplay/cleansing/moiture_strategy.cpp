#include "autoplay/cleansing/moiture_strategy.h"

#include "autoplay/hand_rub.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "features/cleansing/brush_moiture.h"
#include "features/cleansing/hand_moiture.h"
#include "features/cleansing/pos_moiture.h"

namespace rp {

namespace {

template <class T>
GameObject* OnScreen(Engine& engine) {
  T* tool = engine.scene().FindObjectOfType<T>();
  return tool ? &tool->gameObject() : nullptr;
}

GameObject* DotWanted(Engine& engine) {
  for (PosMoiture* dot : engine.scene().FindObjectsOfType<PosMoiture>())
    if (!dot->Creamed() && dot->suggest && dot->suggest->activeInHierarchy()) return &dot->gameObject();
  return nullptr;
}

Vec3 DotsMiddle(Engine& engine) {
  Vec3 sum;
  int n = 0;
  for (PosMoiture* dot : engine.scene().FindObjectsOfType<PosMoiture>()) {
    sum = sum + dot->transform().position();
    ++n;
  }
  return n ? sum * (1.0f / float(n)) : Vec3{};
}

}  // namespace

Routine MoitureStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine dots = ToolOntoTargets::Serve(
      ctx, [&engine] { return OnScreen<BrushMoiture>(engine); }, [&engine] { return DotWanted(engine); },
      "moisturiser dot");
  co_await dots;
  Screenshots::Take(engine, "during_Moiture");
  const Vec3 face = DotsMiddle(engine);
  Routine rub = HandRub::Rub(
      ctx, [&engine] { return OnScreen<HandMoiture>(engine); }, face, "the moisturiser",
      [&engine] {
        HandMoiture* hands = engine.scene().FindObjectOfType<HandMoiture>();
        return hands && hands->currentFoamAlpha >= 0.5f;
      },
      "during_HandMoiture");
  co_await rub;
}

}  // namespace rp
