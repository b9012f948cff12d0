/*
 * Works a paint layer in repeated zig-zag strokes until the tool stops reacting. Paint waits for
 * tool and surface to be ready, measures the layer once, then for each sweep presses on the tool,
 * steers the brush point along a path from Sweep and lifts. The share done is read back from the
 * shared scratch surface and decides both the photograph and what counts as progress.
 */
#include "autoplay/paint_sweep.h"

#include <algorithm>
#include <cmath>

#include "autoplay/play_context.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/render/sprite.h"
#include "features/masks/paint_tool.h"
#include "features/masks/scratch_card_custom.h"

namespace rp {

bool PaintSweep::ReadyToPaint(PaintTool* tool) {
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  return tool && tool->enable && surface && surface->spriteTarget && surface->spriteBase && surface->followTrans &&
         !surface->initializing();
}

// In Restore mode the erased share falls as the work goes on, so it is turned round: 0.3 still
// erased means 0.7 done.
float PaintSweep::Done() {
  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  if (!surface) return 0;
  const float p = surface->GetEraseProgress();
  return surface->mode == ScratchMode::Restore ? 1.0f - p : p;
}

// Rows run from the top down, evenly spaced to fit the layer. A layer 1.0 high with rows 0.3 apart
// gets 4 rows of 0.25; the first lies 0.125 below the top with shift 0 and about 0.167 with shift
// 1/3. Up to shift 1 the last row stays within the layer.
std::vector<Vec3> PaintSweep::Sweep(Rect layer, float rowHeight, float shift) {
  std::vector<Vec3> path;
  const float left = layer.x - kMargin, right = layer.x + layer.w + kMargin;
  // The floor on the row height prevents a division by zero, and a flat layer still gets one row.
  const int rows = std::max(1, int(std::ceil(layer.h / std::max(rowHeight, 0.01f))));
  const float step = layer.h / float(rows);
  for (int row = 0; row < rows; ++row) {
    const float y = layer.y + layer.h - (float(row) + 0.5f * (1.0f + shift)) * step;
    const bool rightwards = row % 2 == 0;
    path.push_back({rightwards ? left : right, y, 0});
    path.push_back({rightwards ? right : left, y, 0});
  }
  return path;
}

Routine PaintSweep::Paint(PlayContext& ctx, FindTool find, std::string what, std::string shot) {
  ctx.Doing("waiting to work " + what);
  Routine ready = PlayContext::Until([&find] { return ReadyToPaint(find()); });
  co_await ready;
  ctx.Progress("ready to work " + what);

  ScratchCardCustom* surface = ScratchCardCustom::Instance();
  const Rect layer = PlayContext::VisibleBounds(*surface->spriteBase, *surface->spriteTarget);
  const float brushHeight = surface->brush ? surface->brush->worldSize().y : layer.h;
  Ref<GameObject> brushPoint = surface->followTrans;
  auto point = [brushPoint] { return brushPoint ? brushPoint->transform().position() : Vec3{}; };
  // The tool is looked up on each call, because it can disappear during a stroke.
  auto passOver = [&find] {
    PaintTool* tool = find();
    return !tool || !tool->enable;
  };

  // The work is photographed mid-stroke, finger down and tool on the layer, the first time
  // the pass is kShotAt done: a small layer can be finished by the first sweep's lift.
  bool photographed = shot.empty();
  auto strokeOver = [&] {
    if (!photographed && Done() >= kShotAt) {
      photographed = true;
      Screenshots::Take(ctx.engine(), "during_" + shot);
    }
    return passOver();
  };
  float best = Done();
  for (int sweep = 0; sweep < kMaxSweeps && !passOver(); ++sweep) {
    ctx.Doing("working " + what + ", sweep " + std::to_string(sweep + 1));
    // The loop condition has just found the tool and nothing is awaited in between, so find() is
    // not null here.
    ctx.PressOn(find()->gameObject());
    Routine stroke = ctx.SteerAlong(point, Sweep(layer, brushHeight * kRowOverlap, float(sweep % 3) / 3.0f), strokeOver,
                                    kPathTolerance);
    co_await stroke;
    co_await ctx.Lift();
    // The tool looks at its work on the physics steps after the finger lifts.
    co_await ctx.Frames(3);
    // A sweep that gains 0.001 or less reports nothing, so fruitless sweeps leave the stall clock
    // running.
    if (Done() > best + 0.001f) {
      best = Done();
      ctx.Progress(what + " " + std::to_string(int(best * 100)) + " % done");
    }
  }
  co_await ctx.Lift();
}

}  // namespace rp
