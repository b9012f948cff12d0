#include "autoplay/accessories/accessory_picks_strategy.h"

#include <string>

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "ui/options/option.h"
#include "ui/options/scroll_view_option.h"

namespace rp {

std::vector<Option*> AccessoryPicksStrategy::TappableTiles(PlayContext& ctx) {
  std::vector<Option*> tappable;
  for (ScrollViewOption* list : ctx.engine().scene().FindObjectsOfType<ScrollViewOption>())
    for (Option* tile : list->Items())
      if (ctx.Tappable(tile->_button.get())) tappable.push_back(tile);
  return tappable;
}

Routine AccessoryPicksStrategy::Play(PlayContext& ctx) {
  ctx.Doing("waiting for the list of items to try on");
  Routine listUp = PlayContext::Until([&] { return !TappableTiles(ctx).empty(); });
  co_await listUp;
  co_await PlayContext::Frames(kListSettleFrames);
  const size_t tries = 1 + ctx.Choose(kMostTries);
  for (size_t i = 0; i < tries; ++i) {
    // A list can give way to a new one (a level left and resumed while it was up): the
    // items are tried on the list that is there (the watchdog tells if none comes).
    if (TappableTiles(ctx).empty()) {
      Routine back = PlayContext::Until([&] { return !TappableTiles(ctx).empty(); });
      co_await back;
      co_await PlayContext::Frames(kListSettleFrames);
    }
    std::vector<Option*> tiles = TappableTiles(ctx);
    if (tiles.empty()) continue;
    const size_t pick = ctx.Choose(tiles.size());
    co_await ctx.Tap(tiles[pick]->_button, "item " + std::to_string(pick + 1) + " of the list");
    co_await PlayContext::Frames(kLookFrames);
  }
  Screenshots::Take(ctx.engine(), "wearing_" + std::string(ToString(kind_)));
}

}  // namespace rp
