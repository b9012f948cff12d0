#pragma once
// CreamSpots: how a person creams the spots of the face that ask for it (the cleanser's and
// the moisturiser's dots, the foundation's drop points) and rubs the cream in. `Spot` is one
// spot's component: Creamed() once its tool has served it, and its hint `suggest`, showing
// while it asks for the tool.
#include <string>
#include <utility>

#include "autoplay/hand_rub.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_onto_targets.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/routine/routine.h"
#include "engine/scene.h"

namespace rp {

template <class Spot>
class CreamSpots {
 public:
  // The first spot whose hint asks for the tool (null: none now).
  static GameObject* Wanted(Engine& engine) {
    for (Spot* spot : engine.scene().FindObjectsOfType<Spot>())
      if (!spot->Creamed() && spot->suggest && spot->suggest->activeInHierarchy()) return &spot->gameObject();
    return nullptr;
  }

  // The middle of the spots: the part of the face the hands rub.
  static Vec3 Middle(Engine& engine) {
    Vec3 sum;
    int n = 0;
    for (Spot* spot : engine.scene().FindObjectsOfType<Spot>()) {
      sum = sum + spot->transform().position();
      ++n;
    }
    return n ? sum * (1.0f / float(n)) : Vec3{};
  }

  // Takes the tool of type `Tool`, while it is on screen, onto every spot that asks for it;
  // `what` names a spot in the progress report ("cream dot").
  template <class Tool>
  static Routine Serve(PlayContext& ctx, std::string what) {
    return ToolOntoTargets::Serve(
        ctx, [&engine = ctx.engine()] { return OnScreen<Tool>(engine); },
        [&engine = ctx.engine()] { return Wanted(engine); }, std::move(what));
  }

  // Rubs the hands of type `Hands` across the middle of the spots until they go, and
  // photographs the screen as `photo` once they have made half their foam.
  template <class Hands>
  static Routine RubIn(PlayContext& ctx, std::string what, std::string photo) {
    return HandRub::Rub(
        ctx, [&engine = ctx.engine()] { return OnScreen<Hands>(engine); }, Middle(ctx.engine()), std::move(what),
        [&engine = ctx.engine()] {
          Hands* hands = engine.scene().FindObjectOfType<Hands>();
          return hands && hands->currentFoamAlpha >= 0.5f;
        },
        std::move(photo));
  }

 private:
  template <class T>
  static GameObject* OnScreen(Engine& engine) {
    T* tool = engine.scene().FindObjectOfType<T>();
    return tool ? &tool->gameObject() : nullptr;
  }
};

}  // namespace rp
