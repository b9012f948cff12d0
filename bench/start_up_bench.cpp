// From nothing to the first drawn frame of the game, in this process: the engine with its
// offscreen renderer, the game's components, the main scene (the home screen over the
// salon), one frame ticked and drawn. Then the level load: from Play to the frame on which
// the level's character stands on screen. Files are in the system's cache (warm), as they
// are from the second launch on.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/register_game.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "ui/screens/level_start.h"

namespace rp {
namespace {

std::unique_ptr<Engine> StartGame() {
  EngineConfig c;
  c.headless = true;
  c.createRenderer = true;
  auto engine = std::make_unique<Engine>(c);
  RegisterGame(*engine);
  if (!Instantiate(*engine, "Scenes/Main")) return nullptr;
  engine->RequestDraw();
  engine->Tick(1.0f / 60);
  return engine;
}

void BM_StartUp_ToFirstDrawnFrame(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = StartGame();
    if (!engine || !engine->renderer() || engine->renderer()->framesDrawn() != 1) {
      state.SkipWithError("the game did not start");
      return;
    }
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp_ToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUp_LevelLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Engine> engine = StartGame();
    if (!engine) {
      state.SkipWithError("the game did not start");
      return;
    }
    state.ResumeTiming();
    // What the start transition does once the screen is covered.
    ResumeLevel(*engine, 1);
    engine->RequestDraw();
    engine->Tick(1.0f / 60);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp_LevelLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rp
