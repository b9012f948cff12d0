#include "autoplay/brush_action_strategy.h"

#include <string>

#include "autoplay/option_play.h"
#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "features/masks/paint_tool.h"
#include "features/masks/scratch_card_custom.h"
#include "ui/options/make_up_panel.h"

namespace rp {

Button* BrushActionStrategy::DoneButton(PlayContext& ctx) {
  MakeUpPanel* screen = ctx.engine().scene().FindObjectOfType<MakeUpPanel>();
  Button* done = screen ? screen->buttonChooseFinal.get() : nullptr;
  return ctx.Tappable(done) ? done : nullptr;
}

std::string BrushActionStrategy::ShotOf(const PaintTool& brush) {
  const std::string& name = brush.gameObject().name();
  const bool first = photographed_.empty();
  if (!photographed_.insert(name).second) return {};
  return first ? std::string(ToString(kind_)) : name;
}

Routine BrushActionStrategy::Play(PlayContext& ctx) {
  if (picks_ == Picks::FirstAndFinal) {
    Routine pick = OptionPlay::PickColour(ctx, "colour");
    co_await pick;
  }
  // The final list comes up with its done button once the last brush has gone.
  auto finalListUp = [&] { return picks_ == Picks::FirstAndFinal && DoneButton(ctx) && !OptionPlay::Tiles(ctx).empty(); };
  // The brush on the face is whichever tool the surface follows: the eye-shadow brush, the
  // thin liner brush it calls in, the second nose brush.
  auto brushOnFace = []() -> PaintTool* {
    ScratchCardCustom* surface = ScratchCardCustom::Instance();
    GameObject* point = surface ? surface->followTrans.get() : nullptr;
    return point ? point->GetComponent<PaintTool>() : nullptr;
  };
  int layers = 0;
  while (!finalListUp()) {
    PaintTool* brush = brushOnFace();
    if (!PaintSweep::ReadyToPaint(brush)) {
      ctx.Doing("waiting for a brush to stand ready over its layer");
      co_await NextFrame{};
      continue;
    }
    const std::string layer = "layer " + std::to_string(++layers);
    Routine paint = PaintSweep::Paint(ctx, brushOnFace, layer, ShotOf(*brush));
    co_await paint;
  }
  Routine finalPick = OptionPlay::PickDirect(ctx, "final look");
  co_await finalPick;
}

}  // namespace rp
