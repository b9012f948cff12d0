/*
 * Finds what the option lists offer and taps one entry. PickDirect waits for a tile, lets the list
 * settle and taps; PickColour runs it first and then confirms with the choose button. Both go by
 * Tappable, so a control that is present but not yet usable counts as missing.
 */
#include "autoplay/option_play.h"

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "ui/options/make_up_panel.h"
#include "ui/options/option.h"
#include "ui/options/scroll_view_option.h"

namespace rp {

namespace {

Button* ChooseButton(PlayContext& ctx) {
  MakeUpPanel* screen = ctx.engine().scene().FindObjectOfType<MakeUpPanel>();
  Button* choose = screen ? screen->buttonChoose.get() : nullptr;
  // A missing panel, a missing button and one that cannot be tapped all give null, so callers need
  // one test.
  return ctx.Tappable(choose) ? choose : nullptr;
}

}  // namespace

std::vector<Option*> OptionPlay::Tiles(PlayContext& ctx) {
  // Tiles from all the lists found are pooled, so an index is valid only for this result.
  std::vector<Option*> tiles;
  for (ScrollViewOption* list : ctx.engine().scene().FindObjectsOfType<ScrollViewOption>())
    for (Option* tile : list->Items())
      if (ctx.Tappable(tile->_button.get())) tiles.push_back(tile);
  return tiles;
}

Routine OptionPlay::PickDirect(PlayContext& ctx, std::string what) {
  ctx.Doing("waiting for the " + what + " list");
  Routine listUp = PlayContext::Until([&ctx] { return !Tiles(ctx).empty(); });
  co_await listUp;
  co_await PlayContext::Frames(kListSettleFrames);
  // Read again because the tiles may have changed during the settling frames.
  std::vector<Option*> tiles = Tiles(ctx);
  if (tiles.empty()) co_return;  // the list went again: the watchdog tells what stalled
  const size_t pick = ctx.Choose(tiles.size());
  // pick counts from zero, so an index of 2 is reported as 3.
  Routine tap = ctx.Tap(tiles[pick]->_button, what + " " + std::to_string(pick + 1) + " of the list");
  co_await tap;
}

Routine OptionPlay::PickColour(PlayContext& ctx, std::string what) {
  Routine pick = PickDirect(ctx, what);
  co_await pick;
  ctx.Doing("waiting for the choose button");
  Routine offered = PlayContext::Until([&ctx] { return ChooseButton(ctx) != nullptr; });
  co_await offered;
  Routine tap = ctx.Tap(Ref<Button>(ChooseButton(ctx)), "choose");
  co_await tap;
}

}  // namespace rp
