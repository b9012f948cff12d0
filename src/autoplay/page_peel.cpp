/*
 * Waits until an interactable, unturned page exists, then drags its corner across and lets go. The
 * page is looked up afresh for each attempt, so the loop also takes on a further page that comes
 * up and ends when none is left to turn.
 */
#include "autoplay/page_peel.h"

#include <algorithm>

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "features/masks/page_curl_book.h"

namespace rp {

PageCurlBook* PagePeel::PageToPeel(PlayContext& ctx) {
  for (PageCurlBook* page : ctx.engine().scene().FindObjectsOfType<PageCurlBook>())
    if (page->interactable() && !page->turned()) return page;
  return nullptr;
}

Routine PagePeel::Peel(PlayContext& ctx, std::string what, std::string photo) {
  ctx.Doing("waiting for " + what + " to peel off");
  Routine pageUp = PlayContext::Until([&] { return PageToPeel(ctx) != nullptr; });
  co_await pageUp;
  ctx.Progress(what + " is up");
  if (!photo.empty()) Screenshots::Take(ctx.engine(), photo);
  while (PageCurlBook* page = PageToPeel(ctx)) {
    ctx.Doing("peeling " + what + " off");
    const Rect r = page->gameObject().GetComponent<RectTransform>()->screenRect();
    const Vec2 corner{r.x + 0.06f * r.w, r.y + 0.08f * r.h};
    // The end point stays 2 pixels inside the right edge of the screen: a page at x 100, 400 wide,
    // aims for 840, but on an 800 pixel screen stops at 798.
    const Vec2 across{std::min(r.x + 1.85f * r.w, ctx.screenSize().x - 2.0f), r.y + 0.25f * r.h};
    ctx.finger().Press(corner);
    for (int i = 1; i <= kPeelSteps; ++i) {
      co_await NextFrame{};
      ctx.finger().MoveTo(Vec2::Lerp(corner, across, float(i) / float(kPeelSteps)));
    }
    co_await ctx.Frames(kPeelHold);
    // Taken before the lift, since the page may be gone afterwards; from here on only this handle
    // is read.
    Ref<PageCurlBook> peeled(page);
    co_await ctx.Lift();
    // A page dropped without turning also ends the wait, and the loop then tries it again.
    Routine letGo = PlayContext::Until([peeled] { return !peeled || peeled->turned() || !peeled->dragging(); });
    co_await letGo;
    co_await ctx.Frames(2);
    if (!peeled || peeled->turned()) ctx.Progress(what + " is peeled off");
  }
}

}  // namespace rp
