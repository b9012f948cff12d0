#include "autoplay/brush_action_strategy.h"

#include <string>

#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/render/screenshots.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/game_object.h"
#include "features/masks/paint_tool.h"
#include "features/masks/scratch_card_custom.h"
#include "ui/options/make_up_panel.h"
#include "ui/options/option.h"
#include "ui/options/scroll_view_option.h"

namespace rp {

std::vector<Option*> BrushActionStrategy::TappableTiles(PlayContext& ctx) {
  std::vector<Option*> tiles;
  for (ScrollViewOption* list : ctx.engine().scene().FindObjectsOfType<ScrollViewOption>())
    for (Option* tile : list->Items())
      if (ctx.Tappable(tile->_button.get())) tiles.push_back(tile);
  return tiles;
}

Routine BrushActionStrategy::TapATile(PlayContext& ctx, std::string what) {
  ctx.Doing("waiting for the " + what);
  Routine listUp = PlayContext::Until([&ctx] { return !TappableTiles(ctx).empty(); });
  co_await listUp;
  const std::vector<Option*> tiles = TappableTiles(ctx);
  const size_t index = ctx.Choose(tiles.size());
  const std::string name = "pick " + std::to_string(index + 1) + " of the " + what;
  Routine tap = ctx.Tap(tiles[index]->_button, name);
  co_await tap;
}

Button* BrushActionStrategy::ChooseButton(PlayContext& ctx) {
  MakeUpPanel* screen = ctx.engine().scene().FindObjectOfType<MakeUpPanel>();
  Button* choose = screen ? screen->buttonChoose.get() : nullptr;
  return ctx.Tappable(choose) ? choose : nullptr;
}

Button* BrushActionStrategy::DoneButton(PlayContext& ctx) {
  MakeUpPanel* screen = ctx.engine().scene().FindObjectOfType<MakeUpPanel>();
  Button* done = screen ? screen->buttonChooseFinal.get() : nullptr;
  return ctx.Tappable(done) ? done : nullptr;
}

Routine BrushActionStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  if (picks_ == Picks::FirstAndFinal) {
    Routine pick = TapATile(ctx, "colour list");
    co_await pick;
    ctx.Doing("waiting for the choose button");
    Routine chooseUp = PlayContext::Until([&ctx] { return ChooseButton(ctx) != nullptr; });
    co_await chooseUp;
    Routine tap = ctx.Tap(Ref<Button>(ChooseButton(ctx)), "choose");
    co_await tap;
  }
  // The final list comes up with its done button once the last brush has gone.
  auto finalListUp = [&] { return picks_ == Picks::FirstAndFinal && DoneButton(ctx) && !TappableTiles(ctx).empty(); };
  // The brush on the face is whichever tool the surface follows: the eye-shadow brush, the
  // thin liner brush it calls in, the second nose brush.
  auto brushOnFace = []() -> PaintTool* {
    ScratchCardCustom* surface = ScratchCardCustom::Instance();
    GameObject* point = surface ? surface->followTrans.get() : nullptr;
    return point ? point->GetComponent<PaintTool>() : nullptr;
  };
  int layers = 0;
  while (!finalListUp()) {
    if (!PaintSweep::ReadyToPaint(brushOnFace())) {
      ctx.Doing("waiting for a brush to stand ready over its layer");
      co_await NextFrame{};
      continue;
    }
    if (layers == 0) Screenshots::Take(engine, "during_" + std::string(ToString(kind_)));
    const std::string layer = "layer " + std::to_string(++layers);
    Routine paint = PaintSweep::Paint(ctx, brushOnFace, layer);
    co_await paint;
  }
  Routine finalPick = TapATile(ctx, "final list");
  co_await finalPick;
}

}  // namespace rp
