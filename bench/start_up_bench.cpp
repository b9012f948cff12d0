// From nothing to the first drawn frame of the game, in this process: the engine with its
// offscreen renderer, the game's components, the main scene (the loading screen over the
// home screen and the salon), one frame ticked and drawn. Then the level load: from the
// start of level 1 to the frame on which its character stands on screen, with the longest
// frame on the way. Each is measured as the game now does it and with --plain-pictures
// (every picture decoded whole from its source when loaded, the level loaded in one frame,
// nothing culled), as it did before its pictures were compiled. Files are in the system's
// cache (warm), as they are from the second launch on.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/register_game.h"
#include "engine/engine.h"
#include "engine/render/picture_preload.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "ui/screens/level_pictures.h"
#include "ui/screens/level_start.h"

namespace rp {
namespace {

double Now() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

std::unique_ptr<Engine> StartGame(bool plain) {
  EngineConfig c;
  c.headless = true;
  c.createRenderer = true;
  c.plainPictures = plain;
  auto engine = std::make_unique<Engine>(c);
  RegisterGame(*engine);
  if (!Instantiate(*engine, "Scenes/Main")) return nullptr;
  engine->RequestDraw();
  engine->Tick(1.0f / 60);
  return engine;
}

void BM_StartUp_ToFirstDrawnFrame(benchmark::State& state) {
  const bool plain = state.range(0) == 0;
  state.SetLabel(plain ? "plain pictures" : "compiled pictures");
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = StartGame(plain);
    if (!engine || !engine->rendererIfMade() || engine->rendererIfMade()->framesDrawn() != 1) {
      state.SkipWithError("the game did not start");
      return;
    }
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp_ToFirstDrawnFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One drawn frame, timed.
double Frame(Engine& engine) {
  const double start = Now();
  engine.RequestDraw();
  engine.Tick(1.0f / 60);
  return Now() - start;
}

void BM_StartUp_LevelLoad(benchmark::State& state) {
  const bool plain = state.range(0) == 0;
  state.SetLabel(plain ? "plain pictures, loaded in one frame" : "compiled pictures, loaded ahead");
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Engine> engine = StartGame(plain);
    if (!engine) {
      state.SkipWithError("the game did not start");
      return;
    }
    state.ResumeTiming();
    // As the start button does it: the pictures load while the fade covers the screen,
    // then the level comes up under it.
    auto job = PreloadLevel(*engine, 1);
    for (int i = 0; i < 600 && !job->done(); ++i) longest = std::max(longest, Frame(*engine));
    ResumeLevel(*engine, 1);
    longest = std::max(longest, Frame(*engine));
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["longestFrameMs"] = longest;
}
BENCHMARK(BM_StartUp_LevelLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rp
