#include "autoplay/acne/brush_acne_peek_strategy.h"

#include <algorithm>
#include <string>

#include "autoplay/paint_sweep.h"
#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "features/acne/brush_acne_peek.h"
#include "features/masks/page_curl_book.h"

namespace rp {

namespace {

// Frames the finger takes across the page, and holds still before letting go, so the
// pulled corner (which trails the finger) is past the spine when released.
constexpr int kPeelSteps = 14;
constexpr int kPeelHold = 20;

BrushAcnePeek* Brush(Engine& engine) { return engine.scene().FindObjectOfType<BrushAcnePeek>(); }

}  // namespace

Routine BrushAcnePeekStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  Routine paint = PaintSweep::Paint(ctx, [&engine]() -> PaintTool* { return Brush(engine); }, "the nose strip", "nose_strip");
  co_await paint;
  co_await Peel(ctx);
}

PageCurlBook* BrushAcnePeekStrategy::PageToPeel(PlayContext& ctx) {
  for (PageCurlBook* page : ctx.engine().scene().FindObjectsOfType<PageCurlBook>())
    if (page->interactable() && !page->turned()) return page;
  return nullptr;
}

Routine BrushAcnePeekStrategy::Peel(PlayContext& ctx) {
  ctx.Doing("waiting for the used strip to peel off");
  Routine pageUp = PlayContext::Until([&] { return PageToPeel(ctx) != nullptr; });
  co_await pageUp;
  ctx.Progress("the used strip is up");
  while (PageCurlBook* page = PageToPeel(ctx)) {
    ctx.Doing("peeling the used strip off");
    const Rect r = page->gameObject().GetComponent<RectTransform>()->screenRect();
    const Vec2 corner{r.x + 0.06f * r.w, r.y + 0.08f * r.h};
    const Vec2 across{std::min(r.x + 1.85f * r.w, ctx.screenSize().x - 2.0f), r.y + 0.25f * r.h};
    ctx.finger().Press(corner);
    for (int i = 1; i <= kPeelSteps; ++i) {
      co_await NextFrame{};
      ctx.finger().MoveTo(Vec2::Lerp(corner, across, float(i) / float(kPeelSteps)));
    }
    co_await ctx.Frames(kPeelHold);
    Ref<PageCurlBook> peeled(page);
    co_await ctx.Lift();
    Routine letGo = PlayContext::Until([peeled] { return !peeled || peeled->turned() || !peeled->dragging(); });
    co_await letGo;
    co_await ctx.Frames(2);
    if (!peeled || peeled->turned()) ctx.Progress("the used strip is peeled off");
  }
}

}  // namespace rp
