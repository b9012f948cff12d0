// A stroke of the eye-shadow brush end to end, one frame at a time: the finger drags the
// brush across the lid's first layer (the stamp into the mask, the progress, the hint, the
// loop's working report), then lifts for the release check. Engine update only, no
// drawing, on Ava's face with level four's first pick; against the same scene with the
// brush ready but no finger down (what the stroke itself adds).
#include <benchmark/benchmark.h>

#include "features/eye_shadow/brush_eye_shadow.h"
#include "features/eye_shadow/makeup_scene.h"

namespace rp {
namespace {

struct StrokeScene {
  StrokeScene() {
    ok = scene.BuildFace() && scene.box->Spawn(TypeOfAction::BrushEyeShadow);
    if (!ok) return;
    scene.Choose(TypeOfAction::BrushEyeShadow, 0);
    ok = scene.WaitReady();
    if (!ok) return;
    // The layer's span on the lid, swept left and right.
    const Vec3 eye = scene.surface().spriteTarget->transform().position();
    from = {eye.x - 0.8f, eye.y + 0.15f};
    to = {eye.x + 0.8f, eye.y + 0.15f};
    grip = scene.Ready()->transform().position().xy();
  }
  test::MakeupScene scene;
  Vec2 from, to, grip;
  bool ok = false;
};

void BM_EyeShadowStroke_Frame(benchmark::State& state) {
  StrokeScene s;
  if (!s.ok) {
    state.SkipWithError("the eye-shadow brush never stood ready");
    return;
  }
  s.scene.Down(s.grip);
  s.scene.Tick();
  constexpr int kSteps = 60;
  int step = 0;
  for (auto _ : state) {
    // Back and forth over the layer: the brush was taken at its tip, so the tip follows the finger.
    const float t = float(step % (2 * kSteps)) / kSteps;
    s.scene.MoveTo(Vec2::Lerp(s.from, s.to, t <= 1 ? t : 2 - t));
    s.scene.Tick();
    ++step;
  }
  state.counters["painted"] = 1 - s.scene.surface().GetEraseProgress();
}
BENCHMARK(BM_EyeShadowStroke_Frame)->Unit(benchmark::kMicrosecond);

void BM_EyeShadowStroke_IdleFrame(benchmark::State& state) {
  StrokeScene s;
  if (!s.ok) {
    state.SkipWithError("the eye-shadow brush never stood ready");
    return;
  }
  for (auto _ : state) s.scene.Tick();
}
BENCHMARK(BM_EyeShadowStroke_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rp
