#include "autoplay/acne/brush_acne_peek_strategy.h"

#include <algorithm>
#include <string>

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine/waits.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"
#include "features/acne/brush_acne_peek.h"
#include "features/masks/page_curl_book.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

namespace {

// Frames the finger takes across the page, and holds still before letting go, so the
// pulled corner (which trails the finger) is past the spine when released.
constexpr int kPeelSteps = 14;
constexpr int kPeelHold = 20;

BrushAcnePeek* Brush(Engine& engine) { return engine.scene().FindObjectOfType<BrushAcnePeek>(); }

// The strip is ready to paint: the brush reacts and the paint pass is live on its layer.
bool ReadyToPaint(Engine& engine) {
  BrushAcnePeek* brush = Brush(engine);
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  return brush && brush->enable && surface && surface->spriteTarget && surface->spriteBase && surface->followTrans &&
         !surface->initializing();
}

float Painted() {
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  return surface ? 1.0f - surface->GetEraseProgress() : 0.0f;
}

}  // namespace

std::vector<Vec3> BrushAcnePeekStrategy::Sweep(Rect strip, float shift) {
  std::vector<Vec3> path;
  const float left = strip.x - kMargin, right = strip.x + strip.w + kMargin;
  const float rowHeight = strip.h / float(kRows);
  for (int row = 0; row < kRows; ++row) {
    const float y = strip.y + strip.h - (float(row) + 0.5f * (1.0f + shift)) * rowHeight;
    const bool rightwards = row % 2 == 0;
    path.push_back({rightwards ? left : right, y, 0});
    path.push_back({rightwards ? right : left, y, 0});
  }
  return path;
}

Routine BrushAcnePeekStrategy::Play(PlayContext& ctx) {
  Engine& engine = ctx.engine();
  ctx.Doing("waiting for the nose-strip brush and its strip");
  Routine ready = PlayContext::Until([&] { return ReadyToPaint(engine); });
  co_await ready;
  ctx.Progress("the nose-strip brush is ready");

  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  const Rect strip = PlayContext::VisibleBounds(*surface->spriteBase, *surface->spriteTarget);
  Ref<GameObject> brushPoint = surface->followTrans;
  auto point = [brushPoint] { return brushPoint ? brushPoint->transform().position() : Vec3{}; };
  auto brushGone = [&engine] { return !Brush(engine) || !Brush(engine)->enable; };

  float best = Painted();
  for (int sweep = 0; sweep < kMaxSweeps && !brushGone(); ++sweep) {
    ctx.Doing("painting the nose strip, sweep " + std::to_string(sweep + 1));
    ctx.PressOn(Brush(engine)->gameObject());
    Routine stroke = ctx.SteerAlong(point, Sweep(strip, float(sweep % 3) / 3.0f), brushGone, kPathTolerance);
    co_await stroke;
    co_await ctx.Lift();
    // The brush looks at its work on the physics steps after the finger lifts.
    co_await ctx.Frames(3);
    if (Painted() > best + 0.001f) {
      best = Painted();
      ctx.Progress("nose strip " + std::to_string(int(best * 100)) + " % painted");
    }
  }
  co_await ctx.Lift();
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
