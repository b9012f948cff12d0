#pragma once
// PaintSweep: how a person works a layer of the paint surface with a paint tool (a brush
// painting a brow in, a razor clearing foam): once the tool reacts and its pass is live,
// the finger sweeps the tool's brush point over the layer in a zig-zag, one stroke a sweep,
// and lifts after each (the tool checks its work when the finger lifts), shifting the rows
// a little each time, until the tool has finished the pass (it no longer reacts) or is gone.
// The rows are spaced by the brush's own height, so a sweep covers the layer. Once the pass
// is a third done the moment is photographed mid-stroke (with --screenshots), tool and all.
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/routine/routine.h"

namespace rp {

class Engine;
class PaintTool;
class PlayContext;

class PaintSweep {
 public:
  using FindTool = std::function<PaintTool*()>;

  static constexpr float kMargin = 0.1f;        // world units a sweep overshoots each side
  static constexpr float kRowOverlap = 0.6f;    // rows a brush height apart times this
  static constexpr float kPathTolerance = 0.05f;
  static constexpr int kMaxSweeps = 40;         // then the watchdog has long had its say
  static constexpr float kShotAt = 0.33f;       // share of the pass done when it is photographed

  // Waits for the tool `find` gives to react with its pass live, then sweeps its layer until
  // the pass is done. `what` names the layer in the progress report ("the left brow"),
  // `shot` the screenshot of the work ("during_" + shot; none when empty).
  static Routine Paint(PlayContext& ctx, FindTool find, std::string what, std::string shot = {});

  // The tool reacts and its pass is live on a layer.
  static bool ReadyToPaint(PaintTool* tool);
  // The zig-zag over `layer` with rows `rowHeight` apart, shifted by `shift` (0..1 of a row).
  static std::vector<Vec3> Sweep(Rect layer, float rowHeight, float shift);

 private:
  // Share of the current pass done, in the pass's own direction (painted in or cleared).
  static float Done();
};

}  // namespace rp
